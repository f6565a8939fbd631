#include "engine/render/Coverage.h"

#include <algorithm>

namespace engine {
namespace {

/// Finer cells would save few pixels and cost many quads.
constexpr int CELL = 16;
/// How far a texel reaches when the sheet is filtered.
constexpr int REACH = 3;
constexpr int NARROWEST_GAP = 3 * CELL;
/// Narrower opaque stretches hide too little to be worth telling bands apart for.
constexpr int NARROWEST_OPAQUE = 16 * CELL;

/// The bytes of some rows, merged into one row.
struct Columns {
    std::vector<std::uint8_t> highest;
    std::vector<std::uint8_t> lowest;

    Columns(const platform::Bitmap& bitmap, int top, int bottom)
        : highest(std::size_t(bitmap.width) * 4, 0), lowest(highest.size(), 255) {
        const std::size_t size = highest.size();
        std::uint8_t* high = highest.data();
        std::uint8_t* low = lowest.data();
        for (int y = std::max(top, 0); y < std::min(bottom, bitmap.height); ++y) {
            const std::uint8_t* row = bitmap.pixels.data() + y * size;
            for (std::size_t i = 0; i < size; ++i) {
                high[i] = std::max(high[i], row[i]);
                low[i] = std::min(low[i], row[i]);
            }
        }
    }

    bool isVisible(int x) const { return highest[x * 4 + 3] > 0; }
    bool isOpaque(int x) const { return lowest[x * 4 + 3] == 255; }
};

std::vector<Coverage::Span> visibleSpans(const Columns& columns, int width) {
    std::vector<Coverage::Span> spans;
    const double size = width;
    int end = 0;
    for (int x = 0; x < width; ++x) {
        if (!columns.isVisible(x))
            continue;
        const int start = std::max(0, x - REACH) / CELL * CELL;
        if (spans.empty() || start - end >= NARROWEST_GAP)
            spans.push_back({start / size, 0});
        end = std::min(width, (x + REACH) / CELL * CELL + CELL);
        spans.back().right = end / size;
    }
    return spans;
}

Coverage::Span opaqueSpan(const Columns& columns, int width) {
    int bestStart = 0, bestLength = 0, length = 0;
    for (int x = 0; x < width; ++x) {
        length = columns.isOpaque(x) ? length + 1 : 0;
        if (length > bestLength) {
            bestLength = length;
            bestStart = x + 1 - length;
        }
    }
    if (bestLength < std::min(width, NARROWEST_OPAQUE))
        return {};
    return {double(bestStart) / width, double(bestStart + bestLength) / width};
}

} // namespace

Coverage::Coverage(const platform::Bitmap& bitmap) {
    const double height = bitmap.height;
    for (int top = 0; top < bitmap.height; top += CELL) {
        const int bottom = std::min(top + CELL, bitmap.height);
        const Columns columns(bitmap, top - REACH, bottom + REACH);
        Band band{top / height, bottom / height, visibleSpans(columns, bitmap.width),
                  opaqueSpan(columns, bitmap.width)};
        if (!_bands.empty() && _bands.back().visible == band.visible && _bands.back().opaque == band.opaque)
            _bands.back().bottom = band.bottom;
        else
            _bands.push_back(std::move(band));
    }
}

} // namespace engine
