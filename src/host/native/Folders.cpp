/*
 * Finds the folders that the program works with: the assets from the place of the running binary,
 * the user's data from the environment, and a temporary folder that lives as long as its object.
 */
#include "host/native/Folders.h"

#include "platform/Files.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace host {

namespace fs = std::filesystem;

fs::path findAssetFolder() {
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = (programFolder / MURKON_INSTALLED_ASSETS).lexically_normal();
    const fs::path built = programFolder.parent_path() / "assets";
    for (const fs::path& folder : {installed, built}) {
        // With an error code, a folder that can't be examined counts as absent instead of
        // throwing, and the next one is tried.
        if (std::error_code ignored; fs::is_directory(folder, ignored))
            return folder;
    }
    throw platform::AssetError("the assets are neither in " + installed.string() + " nor in " + built.string());
}

fs::path userDataFolder() {
    // A relative path is ignored, and the home folder is used instead.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return fs::path(data) / "halt-murkon";
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : ".";
    }
    return fs::path(home) / ".local/share/halt-murkon";
}

TemporaryFolder::TemporaryFolder() {
    // mkdtemp() replaces the six Xs in place, so it needs a string that it can write to.
    std::string name = fs::temp_directory_path() / "murkon-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), "can't make the folder " + name);
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    // A destructor must not throw, so a failed removal is ignored.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

} // namespace host
