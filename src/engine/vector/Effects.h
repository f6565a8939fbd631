#pragma once

#include "engine/core/Geometry.h"
#include "platform/Bitmap.h"

#include <array>

namespace engine {

/// Red, green, blue and alpha, each from 0 to 255 and not premultiplied, become `value * multiply + add`.
struct ColorTransform {
    std::array<double, 4> multiply{1, 1, 1, 1};
    std::array<double, 4> add{0, 0, 0, 0};

    void apply(platform::Bitmap& bitmap) const;
};

/// A blur of the picture, or a blurred shadow under it. Its lengths are pixels, whatever the picture's scale.
struct Filter {
    enum class Kind { Blur, Shadow };

    Kind kind = Kind::Blur;
    /// The size of the box that is averaged.
    double blurX = 0;
    double blurY = 0;
    /// How far the shadow falls, and in which direction, in degrees clockwise from the right.
    double distance = 0;
    double angle = 45;
    /// The shadow's red, green, blue and alpha, from 0 to 255.
    std::array<double, 4> color{0, 0, 0, 255};

    Filter scaled(double factor) const;
    /// The whole pixels that the filter reaches from `source`.
    Rect outputRect(const Rect& source) const;
    void apply(platform::Bitmap& bitmap) const;
};

} // namespace engine
