#include "host/native/FileStorage.h"

#include "host/native/WholeFile.h"
#include "host/network/SetAside.h"

namespace host {

namespace fs = std::filesystem;

namespace {

/// A record is a few hundred bytes; this is far more than any could grow to.
constexpr std::size_t RECORD_LIMIT = 4 << 20;

} // namespace

std::optional<std::string> FileStorage::read(const std::string& name) {
    try {
        return readWholeFile(pathOf(name), RECORD_LIMIT);
    } catch (const std::system_error& error) {
        const bool isAbsent =
            error.code() == std::errc::no_such_file_or_directory || error.code() == std::errc::not_a_directory;
        if (!isAbsent && _unreadable.insert(name).second)
            _warn("can't read " + pathOf(name).string() + ": " + error.code().message());
        return std::nullopt;
    } catch (const UnfitFile& unfit) {
        // Nothing of it was read, so a fresh record loses nothing; but it is kept, as a damaged record is.
        if (const std::optional<fs::path> aside = moveAside(name)) {
            _warn(pathOf(name).string() + " is " + unfit.what() + ", and was set aside as " + aside->string());
        } else if (_unreadable.insert(name).second) {
            _warn("can't read " + pathOf(name).string() + ": " + unfit.what());
        }
        return std::nullopt;
    }
}

bool FileStorage::write(const std::string& name, const std::string& content) {
    if (_unreadable.contains(name))
        return false;
    try {
        fs::create_directories(_folder);
        replaceWholeFile(pathOf(name), content);
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

bool FileStorage::setAside(const std::string& name) {
    return moveAside(name).has_value();
}

std::optional<fs::path> FileStorage::moveAside(const std::string& name) {
    try {
        return host::setAside(pathOf(name));
    } catch (const fs::filesystem_error&) {
        return std::nullopt;
    }
}

} // namespace host
