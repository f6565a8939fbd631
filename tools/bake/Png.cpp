#include "bake/Png.h"

namespace bake {

std::string encodePng(Image image) {
    std::string file;
    const auto append = [](void* out, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(cairo_get_target(image.canvas().get()), append, &file);
    return file;
}

} // namespace bake
