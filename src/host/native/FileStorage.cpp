#include "host/native/FileStorage.h"

#include "host/native/WholeFile.h"

namespace host {

namespace fs = std::filesystem;

std::optional<std::string> FileStorage::read(const std::string& name) {
    try {
        return readWholeFile(pathOf(name));
    } catch (const std::system_error& error) {
        const bool isAbsent =
            error.code() == std::errc::no_such_file_or_directory || error.code() == std::errc::not_a_directory;
        if (!isAbsent && _unreadable.insert(name).second)
            _warn("can't read " + pathOf(name).string() + ": " + error.code().message());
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
    std::error_code error;
    const std::string stem = pathOf(name).string() + ".damaged";
    std::string target = stem;
    for (int number = 2; fs::exists(target, error); ++number)
        target = stem + '-' + std::to_string(number);
    fs::rename(pathOf(name), target, error);
    return !error;
}

} // namespace host
