/*
 * Builds textures from pixels that a test computes in code, so that no image file is needed. The
 * sheet is given a function that paints the bitmap, and the texture shows that sheet whole.
 */
#pragma once

#include "engine/display/Image.h"

#include <array>

namespace engine::testing {

using Pixel = std::array<std::uint8_t, 4>;

constexpr Pixel CLEAR{0, 0, 0, 0}, RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255};

/// A whole sheet whose pixel at (x, y) is what `paint` says.
inline Texture paintedTexture(int width, int height, const std::function<Pixel(int x, int y)>& paint) {
    const auto sheet = make<Sheet>([=](int) {
        platform::Bitmap bitmap{width, height};
        // Goes row by row from the top: with a width of 200, index 201 is the pixel (1, 1).
        for (int i = 0; i < width * height; ++i) {
            const Pixel pixel = paint(i % width, i / width);
            bitmap.pixels.insert(bitmap.pixels.end(), pixel.begin(), pixel.end());
        }
        return bitmap;
    });
    const Rect whole{0, 0, double(width), double(height)};
    return {.sheet = sheet, .content = whole, .width = whole.width, .height = whole.height};
}

inline Texture plainTexture(int width, int height, Pixel pixel) {
    return paintedTexture(width, height, [=](int, int) { return pixel; });
}

} // namespace engine::testing
