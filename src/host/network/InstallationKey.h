#pragma once

#include "host/network/Transport.h"

#include <filesystem>

namespace host {

/// The secret by which the ranking service knows that a name is this installation's: 64 hexadecimal digits, made at
/// random once and kept in a file that only its user can read.
///
/// A damaged file is set aside. If no key can be kept, the one returned serves for this run. Both are warned of.
std::string loadInstallationKey(const std::filesystem::path& file, const Warn& warn);

} // namespace host
