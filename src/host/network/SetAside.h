#pragma once

#include <filesystem>

namespace host {

/// Renames a damaged file to FILE.damaged, or to FILE.damaged-2 and so on, never over anything that is there, and
/// gives the new name. Throws std::filesystem::filesystem_error.
std::filesystem::path setAside(const std::filesystem::path& file);

} // namespace host
