#pragma once

#include <filesystem>

namespace host {

/// The packaged assets, found from where the running program lies: in a build folder or under any prefix.
/// Throws AssetError.
std::filesystem::path findAssetFolder();

/// Where this user's profile and ranking are kept. It may not exist yet.
std::filesystem::path userDataFolder();

/// A new empty folder, removed with all that it holds when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace host
