#include "engine/render/Coverage.h"

#include <algorithm>

namespace engine {
namespace {

/// Finer cells would save few pixels and cost many quads.
constexpr int CELL = 16;
/// How far a texel reaches when the sheet is filtered.
constexpr int REACH = 3;
constexpr int NARROWEST_GAP = 3 * CELL;
/// Narrower opaque stretches hide too little to be worth the cuts in what is behind them.
constexpr int NARROWEST_OPAQUE = 16;
constexpr int SHORTEST_OPAQUE = 8;
/// Opaque rectangles grow by this many rows at a time.
constexpr int OPAQUE_ROWS = 4;
/// A rectangle may lose one part in this many of its width as it grows.
constexpr int NARROWING_DIVISOR = 8;

/// The highest bytes of some rows, in one row.
struct Columns {
    std::vector<std::uint8_t> highest;

    Columns(const platform::Bitmap& bitmap, int top, int bottom) : highest(std::size_t(bitmap.width) * 4, 0) {
        const std::size_t size = highest.size();
        std::uint8_t* high = highest.data();
        for (int y = std::max(top, 0); y < std::min(bottom, bitmap.height); ++y) {
            const std::uint8_t* row = bitmap.pixels.data() + y * size;
            for (std::size_t i = 0; i < size; ++i)
                high[i] = std::max(high[i], row[i]);
        }
    }

    bool isVisible(int x) const { return highest[x * 4 + 3] > 0; }
};

/// Whether each column is fully opaque in every one of some rows.
std::vector<std::uint8_t> opaqueColumns(const platform::Bitmap& bitmap, int top, int bottom) {
    std::vector<std::uint8_t> opaque(bitmap.width, 1);
    for (int y = std::max(top, 0); y < std::min(bottom, bitmap.height); ++y) {
        const std::uint8_t* alpha = bitmap.pixels.data() + std::size_t(y) * bitmap.width * 4 + 3;
        for (int x = 0; x < bitmap.width; ++x)
            opaque[x] &= static_cast<std::uint8_t>(alpha[x * 4] == 255);
    }
    return opaque;
}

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

/// Stretches that are opaque as far as a texel reaches on either side, or up to the sheet's edge, which a sheet's
/// texels don't reach past. In texels, from the left.
std::vector<std::pair<int, int>> opaqueRuns(const std::vector<std::uint8_t>& opaque) {
    std::vector<std::pair<int, int>> runs;
    const int width = static_cast<int>(opaque.size());
    for (int x = 0; x < width;) {
        if (!opaque[x]) {
            ++x;
            continue;
        }
        const int first = x;
        while (x < width && opaque[x])
            ++x;
        const int start = first == 0 ? 0 : first + REACH;
        const int end = x == width ? width : x - REACH;
        if (end - start >= std::min(width, NARROWEST_OPAQUE))
            runs.emplace_back(start, end);
    }
    return runs;
}

/// Grows the opaque runs of a few rows at a time into rectangles down the sheet. A rectangle goes on while some run
/// below holds nearly all of it, and narrows to that run, so that a body makes a few tall rectangles, not many flat
/// ones.
std::vector<Rect> opaqueAreas(const platform::Bitmap& bitmap) {
    struct Growing {
        int left, right, top;
    };
    std::vector<Growing> growing, next;
    std::vector<Rect> areas;
    const double width = bitmap.width, height = bitmap.height;
    const auto finish = [&](const Growing& area, int bottom) {
        if (bottom - area.top >= SHORTEST_OPAQUE || bottom - area.top == bitmap.height)
            areas.push_back(
                {area.left / width, area.top / height, (area.right - area.left) / width, (bottom - area.top) / height});
    };
    for (int top = 0; top < bitmap.height; top += OPAQUE_ROWS) {
        const int bottom = std::min(top + OPAQUE_ROWS, bitmap.height);
        const std::vector<std::pair<int, int>> runs = opaqueRuns(opaqueColumns(bitmap, top - REACH, bottom + REACH));
        std::vector<int> used(runs.size(), 0);
        next.clear();
        for (const Growing& area : growing) {
            std::size_t best = runs.size();
            int bestOverlap = 0;
            for (std::size_t i = 0; i < runs.size(); ++i) {
                const int overlap = std::min(area.right, runs[i].second) - std::max(area.left, runs[i].first);
                if (overlap > bestOverlap) {
                    best = i;
                    bestOverlap = overlap;
                }
            }
            if (bestOverlap * NARROWING_DIVISOR >= (area.right - area.left) * (NARROWING_DIVISOR - 1)) {
                next.push_back(
                    {std::max(area.left, runs[best].first), std::min(area.right, runs[best].second), area.top});
                used[best] += bestOverlap;
            } else {
                finish(area, top);
            }
        }
        for (std::size_t i = 0; i < runs.size(); ++i) {
            if (used[i] * NARROWING_DIVISOR < (runs[i].second - runs[i].first) * (NARROWING_DIVISOR - 1))
                next.push_back({runs[i].first, runs[i].second, top});
        }
        std::swap(growing, next);
    }
    for (const Growing& area : growing)
        finish(area, bitmap.height);
    std::sort(areas.begin(), areas.end(), [](const Rect& a, const Rect& b) { return a.y < b.y; });
    return areas;
}

/// Joins rows to the band above them where they look alike.
void add(std::vector<Coverage::Band>& bands, double top, double bottom, std::vector<Coverage::Span> spans) {
    if (spans.empty())
        return;
    if (!bands.empty() && bands.back().bottom == top && bands.back().spans == spans)
        bands.back().bottom = bottom;
    else
        bands.push_back({top, bottom, std::move(spans)});
}

} // namespace

Coverage::Coverage(const platform::Bitmap& bitmap) : _opaque(opaqueAreas(bitmap)) {
    const double height = bitmap.height;
    for (int top = 0; top < bitmap.height; top += CELL) {
        const int bottom = std::min(top + CELL, bitmap.height);
        const Columns columns(bitmap, top - REACH, bottom + REACH);
        add(_visible, top / height, bottom / height, visibleSpans(columns, bitmap.width));
    }
    for (const Rect& area : _opaque)
        _tallestOpaque = std::max(_tallestOpaque, area.height);
}

std::vector<Rect>::const_iterator Coverage::opaqueFrom(double top) const {
    return std::lower_bound(_opaque.begin(), _opaque.end(), top - _tallestOpaque,
                            [](const Rect& area, double y) { return area.y < y; });
}

} // namespace engine
