#include "host/network/SetAside.h"

namespace host {

namespace fs = std::filesystem;

fs::path setAside(const fs::path& file) {
    const std::string stem = file.string() + ".damaged";
    fs::path aside = stem;
    // Not fooled by a link that leads nowhere.
    for (int number = 2; fs::exists(fs::symlink_status(aside)); ++number)
        aside = stem + '-' + std::to_string(number);
    fs::rename(file, aside);
    return aside;
}

} // namespace host
