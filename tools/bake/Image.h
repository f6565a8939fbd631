#pragma once

#include <cairo.h>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bake {

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Pixels as Cairo keeps them: 0xAARRGGBB, premultiplied, row by row.
struct Image {
    Image() = default;
    Image(int columns, int rows);

    bool operator==(const Image&) const = default;
    uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    size_t bytes() const { return pixels.size() * sizeof(uint32_t); }

    Canvas canvas();
    /// The smallest rectangle that holds everything visible; one pixel if nothing is.
    Rect inkBounds() const;
    Image cropped(const Rect& area) const;
    void paste(const Image& source, int x, int y);

    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
};

/// Draws an SVG document so that it fills the given size.
Image rasterise(const std::string& svg, int width, int height, const std::string& where);

} // namespace bake
