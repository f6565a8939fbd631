/*
 * Keeps a map of typed values in step with one JSON text in storage. Reads go back to storage each
 * time, until a failed write or a damaged record that can't be moved makes memory the copy to go
 * by. A change first takes in the stored values, then writes the whole map, so a later successful
 * write also saves what earlier ones could not.
 */
#include "engine/store/LocalStore.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace engine {
namespace {

using nlohmann::json;

std::optional<LocalStore::Values> parse(const std::string& text) {
    const json record = json::parse(text, nullptr, false);
    if (!record.is_object())
        return std::nullopt;
    LocalStore::Values values;
    // Entries of other types, such as null or 1.5, are dropped, and so are integers that don't
    // fit: 2147483647 is kept, 2147483648 is not.
    for (const auto& [key, value] : record.items()) {
        if (value.is_boolean())
            values[key] = value.get<bool>();
        else if (value.is_string())
            values[key] = value.get<std::string>();
        else if (value.is_number_integer() && std::abs(value.get<double>()) <= std::numeric_limits<int>::max())
            values[key] = value.get<int>();
    }
    return values;
}

std::string serialize(const LocalStore::Values& values) {
    json record = json::object();
    for (const auto& entry : values)
        std::visit([&](const auto& value) { record[entry.first] = value; }, entry.second);
    // Invalid UTF-8 is written as the replacement character, where the default handler would
    // throw.
    return record.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

} // namespace

LocalStore::LocalStore(platform::Storage& storage, platform::Device& device, std::string name)
    : _storage(storage), _device(device), _name(std::move(name)) {}

const LocalStore::Values& LocalStore::values() {
    const auto text = _isUnsaved || _isBlocked ? std::nullopt : _storage.read(_name);
    if (!text)
        return _values;
    if (auto parsed = parse(*text)) {
        _values = std::move(*parsed);
    } else if (_storage.setAside(_name)) {
        _device.warn("the local store " + _name + " is damaged and was set aside");
    } else {
        _isBlocked = true;
        warnOnce();
    }
    return _values;
}

void LocalStore::set(const Values& changes, const std::vector<std::string>& removals) {
    values();
    for (const auto& [key, value] : changes)
        _values[key] = value;
    // Removals come last, so a key in both lists ends up absent.
    for (const std::string& key : removals)
        _values.erase(key);
    // A blocked record is not written to, so the damaged text stays as it is.
    _isUnsaved = _isBlocked || !_storage.write(_name, serialize(_values));
    if (_isUnsaved)
        warnOnce();
}

void LocalStore::warnOnce() {
    if (!std::exchange(_hasWarned, true))
        _device.warn("the local store " + _name + " can't be written; progress is kept only until the game ends");
}

} // namespace engine
