#pragma once

#include "platform/Bitmap.h"

#include <filesystem>

namespace host {

/// Writes an opaque bitmap. Throws std::runtime_error.
void writePng(const platform::Bitmap& bitmap, const std::filesystem::path& file);

} // namespace host
