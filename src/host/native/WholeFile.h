#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace host {

/// A file that is there but isn't an ordinary file of a size that could be meant: a pipe, a device, a folder, or
/// anything larger than the limit. The message says which, without the path.
class UnfitFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads a regular file of up to `limit` bytes; no pipe or device can keep it waiting or fill the memory.
/// Throws UnfitFile or std::system_error.
std::string readWholeFile(const std::filesystem::path& path, std::size_t limit);

/// Replaces the file, and waits until the disk has it. Whenever the program or the machine dies, the file holds
/// either all of the old content or all of the new. Throws std::system_error.
void replaceWholeFile(const std::filesystem::path& path, const std::string& content);

} // namespace host
