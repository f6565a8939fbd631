#pragma once

#include <filesystem>
#include <string>

namespace host {

/// Throws std::system_error.
std::string readWholeFile(const std::filesystem::path& path);

/// Replaces the file, and waits until the disk has it. Whenever the program or the machine dies, the file holds
/// either all of the old content or all of the new. Throws std::system_error.
void replaceWholeFile(const std::filesystem::path& path, const std::string& content);

} // namespace host
