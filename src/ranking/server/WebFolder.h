#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace ranking {

struct WebFile {
    std::filesystem::path path;
    const char* contentType = nullptr;
    bool isGzipped = false;
};

/// The files of a site. Nothing outside the folder can be reached, through a link either, nor any hidden file in it.
class WebFolder {
public:
    /// Throws std::runtime_error if `root` is no folder.
    explicit WebFolder(const std::filesystem::path& root);

    /// The file for a request's path, which is still percent-encoded. A client that accepts it gets the file's ".gz"
    /// sibling, if there is one.
    std::optional<WebFile> find(std::string_view requestPath, std::string_view acceptEncoding) const;

private:
    std::optional<std::filesystem::path> resolve(const std::string& relativePath) const;

    std::filesystem::path _root;
};

} // namespace ranking
