/*
 * Holds pixels in memory that cairo can draw on directly, with the cropping and pasting that work
 * on them, and renders SVG text into such an image through librsvg.
 */
#include "bake/Image.h"

#include "bake/Support.h"

#include <algorithm>
#include <librsvg/rsvg.h>

namespace bake {

Image::Image(int columns, int rows) : width(columns), height(rows), pixels(static_cast<size_t>(columns * rows)) {}

// The surface uses the image's own pixels, so the image must outlive the canvas. The canvas keeps
// its own reference to the surface, which lets this one be dropped at once.
Canvas Image::canvas() {
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                                   CAIRO_FORMAT_ARGB32, width, height, width * 4);
    Canvas canvas(cairo_create(surface), cairo_destroy);
    cairo_surface_destroy(surface);
    return canvas;
}

Rect Image::inkBounds() const {
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    // An image without ink yields one pixel at the corner, so that a crop to these bounds is never
    // empty.
    return right < 0 ? Rect{0, 0, 1, 1} : Rect{left, top, right - left + 1, bottom - top + 1};
}

Image Image::cropped(const Rect& area) const {
    Image part(area.width, area.height);
    // The negative offset brings the area's corner to 0, 0. Whatever lies outside the source stays
    // transparent.
    part.paste(*this, -area.x, -area.y);
    return part;
}

// Replaces pixels without blending and clips at the edges: with x = -3, column 0 receives source
// column 3.
void Image::paste(const Image& source, int x, int y) {
    for (int row = std::max(0, y); row < std::min(height, y + source.height); ++row)
        for (int column = std::max(0, x); column < std::min(width, x + source.width); ++column)
            at(column, row) = source.at(column - x, row - y);
}

Image rasterise(const std::string& svg, int width, int height, const std::string& where) {
    constexpr int LONGEST_SIDE = 16384;
    if (std::min(width, height) < 1 || std::max(width, height) > LONGEST_SIDE)
        throw Error(where, "can't be drawn at " + std::to_string(width) + " x " + std::to_string(height));
    Image image(width, height);
    GError* error = nullptr;
    if (RsvgHandle* handle =
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error)) {
        const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
        // The canvas lasts until the end of this statement, so drawing is finished before the
        // image is returned.
        rsvg_handle_render_document(handle, image.canvas().get(), &viewport, &error);
        g_object_unref(handle);
    }
    // Covers both a document that can't be parsed and one that fails to render. The message is
    // copied before the error that owns it is freed.
    if (error) {
        const std::string message = error->message;
        g_error_free(error);
        throw Error(where, message);
    }
    return image;
}

} // namespace bake
