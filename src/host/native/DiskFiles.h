/*
 * Serves assets from a folder on disk, and answers listings from an index file that is read once,
 * on construction.
 */
#pragma once

#include "host/common/FileIndex.h"
#include "platform/Files.h"

#include <filesystem>

namespace host {

class DiskFiles final : public platform::Files {
public:
    /// Throws AssetError.
    explicit DiskFiles(std::filesystem::path folder)
        : _folder(std::move(folder)), _index(read(FileIndex::FILE_NAME), (_folder / FileIndex::FILE_NAME).string()) {}

    bool fetch(const std::string& /*folder*/) override { return true; }
    std::vector<std::string> list(const std::string& folder) override { return _index.list(folder); }
    std::string read(const std::string& path) override;

private:
    // Must stay above _index: the constructor fills the index through read(), which already needs
    // the folder.
    std::filesystem::path _folder;
    FileIndex _index;
};

} // namespace host
