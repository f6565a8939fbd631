#pragma once

#include <cstdint>
#include <vector>

namespace platform {

/// Pixels in memory: rows from the top, four bytes each in the order red, green, blue, alpha, premultiplied.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

} // namespace platform
