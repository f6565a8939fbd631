/*
 * Writes a bitmap to a PNG file through libpng's simplified API.
 */
#include "host/drive/Png.h"

#include <png.h>

#include <stdexcept>

namespace host {

void writePng(const platform::Bitmap& bitmap, const std::filesystem::path& file) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = png_uint_32(bitmap.width),
                    .height = png_uint_32(bitmap.height),
                    .format = PNG_FORMAT_RGBA};
    // The second 0 is the row stride: rows follow without gaps, four bytes to a pixel.
    if (!png_image_write_to_file(&image, file.c_str(), 0, bitmap.pixels.data(), 0, nullptr))
        throw std::runtime_error("can't write " + file.string() + ": " + image.message);
}

} // namespace host
