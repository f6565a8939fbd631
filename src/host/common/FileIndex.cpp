#include "host/common/FileIndex.h"

#include "platform/Files.h"

#include <sstream>

namespace host {

FileIndex::FileIndex(const std::string& text) {
    std::istringstream lines(text);
    for (std::string path; std::getline(lines, path);)
        _paths.push_back(path);
}

std::vector<std::string> FileIndex::list(const std::string& folder) const {
    const std::string prefix = folder + '/';
    std::vector<std::string> names;
    for (const std::string& path : _paths) {
        if (path.starts_with(prefix) && path.find('/', prefix.size()) == std::string::npos)
            names.push_back(path.substr(prefix.size()));
    }
    if (names.empty())
        throw platform::AssetError("the asset folder " + folder + " is missing");
    return names;
}

} // namespace host
