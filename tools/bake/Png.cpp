/*
 * Encodes an image as PNG in two ways. `encodePng` leaves the work to Cairo. `encodePalettePng`
 * counts the colours, lets `choosePalette` map each one to a palette index, and assembles the
 * chunks of the file itself. Colours are looked up in Cairo's premultiplied form, while the
 * palette holds straight ones, as PNG wants them.
 */
#include "bake/Png.h"

#include "bake/Support.h"

#include <algorithm>
#include <libdeflate.h>
#include <libimagequant.h>
#include <unordered_map>

namespace bake {
namespace {

constexpr size_t PALETTE_SIZE = 256;
// This leaves at least 192 of the 256 places for the blends.
constexpr size_t MOST_EXACT_COLOURS = 64;
/// A colour that covers this many pixels is a fill rather than a blend at an edge.
constexpr unsigned FLAT_AREA = 1500;

/// The levels above this take several times as long, and gain little.
constexpr int COMPRESSION_LEVEL = 10;

const std::string SIGNATURE = "\x89PNG\r\n\x1A\n";
// Built from a list of characters, because a literal would end at its first zero.
const std::string EIGHT_BIT_PALETTE{8, 3, 0, 0, 0};
constexpr char NO_FILTER = 0;

/// How many pixels have each colour.
using Histogram = std::unordered_map<uint32_t, unsigned>;

// `indexOf` is keyed by the premultiplied pixel and ends up covering each colour of the histogram,
// so looking one up with `at` can't fail. An index fits a byte because the palette never exceeds
// 256 entries.
struct Indexed {
    std::vector<liq_color> palette;
    std::unordered_map<uint32_t, uint8_t> indexOf;
};

// Undoes the premultiplication, rounding to the nearest: a channel of 64 under alpha 128 gives (64
// * 255 + 64) / 128 = 128. Alpha 0 has no colour to restore and would divide by zero.
liq_color straightened(uint32_t pixel) {
    const uint32_t alpha = pixel >> 24;
    const auto channel = [&](int shift) {
        return static_cast<uint8_t>(alpha == 0 ? 0 : ((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

/// Calls `visit(colour, start, length)` for each run of equal pixels; flat art has few.
void forEachRun(const Image& image, const auto& visit) {
    const std::vector<uint32_t>& pixels = image.pixels;
    // Runs continue across the ends of rows, so `start` counts pixels from the top of the image.
    for (size_t start = 0, end = 0; start < pixels.size(); start = end) {
        while (end < pixels.size() && pixels[end] == pixels[start])
            ++end;
        visit(pixels[start], start, end - start);
    }
}

/// Adds to the palette, until it is full, the colours that stand best for `blends`.
void approximate(const std::vector<std::pair<uint32_t, unsigned>>& blends, Indexed& indexed) {
    const std::unique_ptr<liq_attr, void (*)(liq_attr*)> settings(liq_attr_create(), liq_attr_destroy);
    liq_set_max_colors(settings.get(), static_cast<int>(PALETTE_SIZE - indexed.palette.size()));
    liq_set_speed(settings.get(), 6);

    std::vector<liq_histogram_entry> entries;
    entries.reserve(blends.size());
    for (const auto& [pixel, count] : blends)
        entries.push_back({straightened(pixel), count});
    const std::unique_ptr<liq_histogram, void (*)(liq_histogram*)> histogram(liq_histogram_create(settings.get()),
                                                                             liq_histogram_destroy);
    liq_result* result = nullptr;
    if (liq_histogram_add_colors(histogram.get(), settings.get(), entries.data(), static_cast<int>(entries.size()),
                                 0) != LIQ_OK ||
        liq_histogram_quantize(histogram.get(), settings.get(), &result) != LIQ_OK)
        throw Error("libimagequant", "can't reduce the colours of a sheet");
    const liq_palette* found = liq_get_palette(result);
    // `found` belongs to `result`, so its entries are copied before that is destroyed.
    indexed.palette.insert(indexed.palette.end(), found->entries, found->entries + found->count);
    liq_result_destroy(result);

    for (const auto& [pixel, count] : blends) {
        // Compares premultiplied values, so that the hue of a nearly clear pixel hardly counts.
        // The exact entries compete here too.
        const auto distance = [wanted = pixel](const liq_color& colour) {
            const auto off = [&](int have, int shift) { return have - static_cast<int>(wanted >> shift & 0xFF); };
            const int red = off(colour.r * colour.a / 255, 16), green = off(colour.g * colour.a / 255, 8);
            const int blue = off(colour.b * colour.a / 255, 0), alpha = off(colour.a, 24);
            // A solid area must not turn see-through.
            const int leak = wanted >> 24 == 255 && alpha != 0 ? 1 << 20 : 0;
            // The other terms reach 5 * 255 * 255 = 325125 at most, so the penalty of 1 << 20
            // outweighs them: an opaque pixel gets a translucent entry only if the palette has no
            // opaque one.
            return red * red + green * green + blue * blue + 2 * alpha * alpha + leak;
        };
        const auto nearest = std::ranges::min_element(indexed.palette, {}, distance);
        indexed.indexOf[pixel] = static_cast<uint8_t>(nearest - indexed.palette.begin());
    }
}

Indexed choosePalette(const Histogram& histogram) {
    std::vector<std::pair<uint32_t, unsigned>> colours(histogram.begin(), histogram.end());
    // A clear pixel comes first and so gets index 0, then the commonest colours follow. The pixel
    // value breaks ties, since a hash map has no defined order and the palette would otherwise
    // depend on it.
    std::ranges::sort(colours, {}, [](const auto& entry) {
        return std::tuple(entry.first != 0, -static_cast<int64_t>(entry.second), entry.first);
    });
    Indexed indexed;
    std::vector<std::pair<uint32_t, unsigned>> blends;
    for (const auto& [pixel, count] : colours) {
        // An image of 256 colours or fewer keeps them all and never reaches `approximate`.
        if (colours.size() <= PALETTE_SIZE || pixel == 0 ||
            (count >= FLAT_AREA && indexed.palette.size() < MOST_EXACT_COLOURS)) {
            indexed.indexOf[pixel] = static_cast<uint8_t>(indexed.palette.size());
            indexed.palette.push_back(straightened(pixel));
        } else {
            blends.emplace_back(pixel, count);
        }
    }
    if (!blends.empty())
        approximate(blends, indexed);
    return indexed;
}

// Gives the lowest 32 bits, highest byte first: 300 becomes 0, 0, 1, 44.
std::string bigEndian(size_t number) {
    return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
            static_cast<char>(number)};
}

std::string chunk(const char* type, const std::string& data) {
    // The checksum covers the type as well as the data, but the length counts the data alone.
    const std::string body = type + data;
    return bigEndian(data.size()) + body + bigEndian(libdeflate_crc32(0, body.data(), body.size()));
}

std::string deflated(const std::string& bytes) {
    const std::unique_ptr<libdeflate_compressor, void (*)(libdeflate_compressor*)> compressor(
        libdeflate_alloc_compressor(COMPRESSION_LEVEL), libdeflate_free_compressor);
    // Room for the worst case, so that compression can't run out of space; the true size is known
    // only afterwards.
    std::string packed(libdeflate_zlib_compress_bound(compressor.get(), bytes.size()), '\0');
    packed.resize(libdeflate_zlib_compress(compressor.get(), bytes.data(), bytes.size(), packed.data(), packed.size()));
    return packed;
}

} // namespace

std::string encodePng(Image image) {
    std::string file;
    const auto append = [](void* out, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(cairo_get_target(image.canvas().get()), append, &file);
    return file;
}

std::string encodePalettePng(const Image& image) {
    Histogram histogram;
    forEachRun(image,
               [&](uint32_t pixel, size_t, size_t length) { histogram[pixel] += static_cast<unsigned>(length); });
    const Indexed indexed = choosePalette(histogram);
    std::string indices(image.pixels.size(), '\0');
    forEachRun(image, [&](uint32_t pixel, size_t start, size_t length) {
        std::fill_n(&indices[start], length, indexed.indexOf.at(pixel));
    });

    std::string rows, colours, opacities;
    // Each row starts with its filter byte, so 2 rows of 3 pixels take 8 bytes.
    for (size_t start = 0, width = static_cast<size_t>(image.width); start < indices.size(); start += width)
        rows += NO_FILTER + indices.substr(start, width);
    for (const liq_color& colour : indexed.palette) {
        colours += {static_cast<char>(colour.r), static_cast<char>(colour.g), static_cast<char>(colour.b)};
        opacities += static_cast<char>(colour.a);
    }
    const std::string header = bigEndian(image.width) + bigEndian(image.height) + EIGHT_BIT_PALETTE;
    return SIGNATURE + chunk("IHDR", header) + chunk("PLTE", colours) + chunk("tRNS", opacities) +
           chunk("IDAT", deflated(rows)) + chunk("IEND", "");
}

} // namespace bake
