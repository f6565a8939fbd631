#pragma once

#include "platform/Storage.h"

#include <filesystem>
#include <functional>
#include <set>

namespace host {

/// Keeps each record as the file NAME.json in a folder, which it makes at the first write.
class FileStorage final : public platform::Storage {
public:
    /// `warn` hears of a file that is there and can't be read, which read() has no way to tell.
    FileStorage(const std::filesystem::path& folder, std::function<void(const std::string&)> warn)
        : _folder(std::filesystem::absolute(folder)), _warn(std::move(warn)) {}

    std::optional<std::string> read(const std::string& name) override;
    bool write(const std::string& name, const std::string& content) override;
    bool setAside(const std::string& name) override;

private:
    std::filesystem::path pathOf(const std::string& name) const { return _folder / (name + ".json"); }
    /// Where the record went, if it could be moved.
    std::optional<std::filesystem::path> moveAside(const std::string& name);

    std::filesystem::path _folder;
    std::function<void(const std::string&)> _warn;
    /// Records that are there but could not be read. Writing would replace what nobody has seen.
    std::set<std::string> _unreadable;
};

} // namespace host
