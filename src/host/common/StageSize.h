#pragma once

#include "platform/Device.h"

#include <algorithm>
#include <cmath>

namespace host {

constexpr platform::ScreenSize DESIGN_SIZE{1136, 640};

/// The largest stage that fits a surface and has a shape that the game is laid out for.
inline platform::ScreenSize stageSizeFor(int width, int height) {
    constexpr double SQUAREST = 4.0 / 3;
    constexpr double WIDEST = double(DESIGN_SIZE.width) / DESIGN_SIZE.height;
    return {std::min(width, static_cast<int>(std::lround(height * WIDEST))),
            std::min(height, static_cast<int>(std::lround(width / SQUAREST)))};
}

} // namespace host
