#pragma once

#include "platform/Device.h"
#include "platform/Storage.h"

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// A small key-value record, kept as one JSON object and written through at once.
///
/// A record that can't be parsed is set aside, never overwritten. While the record can't be written the store goes
/// on from memory.
class LocalStore {
public:
    using Value = std::variant<bool, int, std::string>;
    using Values = std::map<std::string, Value>;

    LocalStore(platform::Storage& storage, platform::Device& device, std::string name);

    /// A value of another type reads as absent.
    template <class T>
    std::optional<T> get(const std::string& key) {
        const Values& all = values();
        const auto found = all.find(key);
        const T* value = found == all.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? std::optional(*value) : std::nullopt;
    }

    /// Stores all of `changes` and drops the keys of `removals`, or, if the process is killed meanwhile, none of it.
    void set(const Values& changes, const std::vector<std::string>& removals = {});
    const Values& values();

private:
    void warnOnce();

    platform::Storage& _storage;
    platform::Device& _device;
    std::string _name;
    Values _values;
    /// The record is behind the values, so reading it again would lose something.
    bool _isUnsaved = false;
    /// A damaged record is still in its place.
    bool _isBlocked = false;
    bool _hasWarned = false;
};

} // namespace engine
