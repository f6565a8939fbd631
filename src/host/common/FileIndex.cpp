/*
 * Parses the index into a sorted list of paths and answers folder queries from it. The constructor
 * throws at the first bad line, so an index that exists has been checked throughout.
 */
#include "host/common/FileIndex.h"

#include "platform/Files.h"

#include <algorithm>

namespace host {
namespace {

/// A relative path of a file in a folder, of printable characters, with no step up.
bool isPackagedPath(const std::string& path) {
    const bool isPrintable =
        std::none_of(path.begin(), path.end(), [](unsigned char c) { return c < ' ' || c == 0x7F; });
    // The added slashes let one search find a step up at either end as well: "../a" becomes
    // "/../a/", while "a/..b" passes.
    return isPrintable && path.find('/') != std::string::npos && !path.starts_with('/') && !path.ends_with('/') &&
           ("/" + path + "/").find("/../") == std::string::npos;
}

} // namespace

FileIndex::FileIndex(const std::string& text, std::string name) : _name(std::move(name)) {
    const auto fail = [&](const std::string& reason) {
        throw platform::AssetError("the asset index " + _name + " is damaged: " + reason);
    };
    if (text.empty())
        fail("it is empty");
    if (!text.ends_with('\n'))
        fail("its last line is cut short");
    for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        // Always finds a line end, since the text was checked to end with one.
        end = text.find('\n', start);
        std::string path = text.substr(start, end - start);
        if (path.ends_with('\r'))
            path.pop_back();
        // Each path must be greater than the last, which rules out duplicates too.
        if (!isPackagedPath(path) || (!_paths.empty() && path <= _paths.back()))
            fail("line " + std::to_string(_paths.size() + 1) + " is not the next path of a sorted list");
        _paths.push_back(std::move(path));
    }
}

std::vector<std::string> FileIndex::list(const std::string& folder) const {
    const std::string prefix = folder + '/';
    std::vector<std::string> names;
    for (const std::string& path : _paths) {
        // For "img" this takes "img/a.png", but neither "img2/a.png" nor "img/x/b.png".
        if (path.starts_with(prefix) && path.find('/', prefix.size()) == std::string::npos)
            names.push_back(path.substr(prefix.size()));
    }
    if (names.empty())
        throw platform::AssetError("the asset folder " + folder + " is missing from " + _name);
    return names;
}

} // namespace host
