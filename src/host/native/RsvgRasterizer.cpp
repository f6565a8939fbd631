/*
 * Draws an SVG asset into a bitmap: the text is read through the platform's files, parsed by
 * librsvg, rendered by Cairo straight into the bitmap's memory, and then reordered in place from
 * Cairo's words to bytes in the order red, green, blue, alpha. A drawing that can't be parsed,
 * measured or rendered ends in fail(), which throws AssetError.
 */
#include "host/native/RsvgRasterizer.h"

#include <librsvg/rsvg.h>

#include <cstring>
#include <memory>

namespace host {
namespace {

// The release function is part of the type, so the pointer stores no deleter and can't be given
// the wrong one.
template <class T, auto RELEASE>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(RELEASE), RELEASE>>;

/// A library's message, which may run over several lines and end in a line break, as one line.
std::string oneLine(const char* message) {
    std::string line;
    // A run of breaks becomes one space and none is left at the end: "a\r\nb\n" gives "a b".
    for (const char* c = message; *c; ++c) {
        const bool isBreak = *c == '\n' || *c == '\r';
        if (!isBreak)
            line += *c;
        else if (!line.empty() && !line.ends_with(' '))
            line += ' ';
    }
    while (line.ends_with(' '))
        line.pop_back();
    return line;
}

// Takes the error over and frees it once the message is copied. A null error means that the
// drawing was parsed but has no size in pixels.
[[noreturn]] void fail(const std::string& path, GError* error) {
    const Owned<GError, g_error_free> owned(error);
    throw platform::AssetError("can't draw the asset " + path +
                               ", which is damaged: " + (error ? oneLine(error->message) : "it has no size"));
}

/// Cairo's pixels are words with alpha in the top byte and blue in the lowest.
void wordsToBytes(std::vector<std::uint8_t>& pixels) {
    for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += 4) {
        std::uint32_t word = 0;
        std::memcpy(&word, pixel, sizeof word);
        // Swaps red and blue and keeps alpha and green: 0x80402010 becomes 0x80102040, which lies
        // in memory as 40 20 10 80. The colours stay premultiplied by alpha, as Cairo makes them.
        word = GUINT32_TO_LE((word & 0xFF00FF00) | (word >> 16 & 0xFF) | (word & 0xFF) << 16);
        std::memcpy(pixel, &word, sizeof word);
    }
}

} // namespace

platform::Bitmap RsvgRasterizer::draw(const std::string& path, const platform::Matrix& matrix, int width, int height) {
    const std::string text = _files.read(path);
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> drawing(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
    RsvgRectangle viewport{};
    if (!drawing || !rsvg_handle_get_intrinsic_size_in_pixels(drawing.get(), &viewport.width, &viewport.height))
        fail(path, error);

    platform::Bitmap bitmap{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
    // A matrix without an inverse flattens the drawing to nothing, and Cairo would refuse it, so
    // the bitmap stays transparent. The asset has been parsed by now, so a damaged one is reported
    // even then.
    if (bitmap.pixels.empty() || matrix.a * matrix.d == matrix.b * matrix.c)
        return bitmap;
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(bitmap.pixels.data(), CAIRO_FORMAT_ARGB32, width, height, width * 4));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    const cairo_matrix_t placement{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
    cairo_set_matrix(context.get(), &placement);
    // The viewport is the drawing's own size, so all scaling comes from the matrix.
    if (!rsvg_handle_render_document(drawing.get(), context.get(), &viewport, &error))
        fail(path, error);
    // Cairo may hold drawing back until the flush, so it has to come before the pixels are touched
    // directly.
    cairo_surface_flush(surface.get());
    wordsToBytes(bitmap.pixels);
    return bitmap;
}

} // namespace host
