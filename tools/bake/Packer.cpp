/*
 * Places pictures on sheets and reports where each one went. `pack` weeds out repeats, then fills
 * sheet after sheet with the rectangles that still wait, and `fillOneSheet` picks the best of many
 * `tryWidth` runs for each. A rectangle carries the index of its picture as its id, which ties the
 * packed position back to the picture.
 */
#include "bake/Packer.h"

#include <algorithm>
#include <cassert>

#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace bake {
namespace {

/// Clear pixels between neighbours, so that none bleeds into another when it is scaled.
constexpr int GAP = 2;
constexpr int WIDTH_STEP = 8;
/// A sheet may hold this much less than it could, if it is fuller for that.
constexpr double LEAST_SHARE = 0.5;

struct Attempt {
    std::vector<stbrp_rect> rects;
    int width = 0, height = 0;
    int covered = 0;

    // Two 30x30 pictures side by side cover 2 * 32 * 32 = 2048 on a sheet of 62x30, and 2048 / (64
    // * 32) is 1, a perfect fit.
    double fullness() const {
        return covered == 0 ? 0 : static_cast<double>(covered) / ((width + GAP) * (height + GAP));
    }
};

Attempt tryWidth(std::vector<stbrp_rect> rects, int width, int heuristic) {
    stbrp_context context;
    // With a node for each column, the packer need not round widths up. The target is one gap
    // larger than the sheet, since the gap after the last picture may hang over the edge: a
    // picture of 2048 becomes 2050 and still fits.
    std::vector<stbrp_node> nodes(static_cast<size_t>(width + GAP));
    stbrp_init_target(&context, width + GAP, SHEET_SIDE + GAP, nodes.data(), width + GAP);
    stbrp_setup_heuristic(&context, heuristic);
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
    Attempt attempt{.rects = std::move(rects)};
    for (const stbrp_rect& rect : attempt.rects) {
        if (!rect.was_packed)
            continue;
        attempt.width = std::max(attempt.width, rect.x + rect.w - GAP);
        attempt.height = std::max(attempt.height, rect.y + rect.h - GAP);
        attempt.covered += rect.w * rect.h;
    }
    return attempt;
}

/// Tries many widths, and keeps the sheet that wastes least.
Attempt fillOneSheet(const std::vector<stbrp_rect>& rects) {
    const Attempt widest = tryWidth(rects, SHEET_SIDE, STBRP_HEURISTIC_Skyline_BL_sortHeight);
    Attempt best = widest;
    for (int width = SHEET_SIDE; width > 0; width -= WIDTH_STEP) {
        for (const int heuristic : {STBRP_HEURISTIC_Skyline_BL_sortHeight, STBRP_HEURISTIC_Skyline_BF_sortHeight}) {
            Attempt attempt = tryWidth(rects, width, heuristic);
            if (attempt.covered >= widest.covered * LEAST_SHARE && attempt.fullness() > best.fullness())
                best = std::move(attempt);
        }
    }
    return best;
}

} // namespace

Packing pack(const std::vector<Image>& pictures) {
    std::vector<size_t> originals;
    std::vector<stbrp_rect> waiting;
    for (const Image& picture : pictures) {
        assert(picture.width <= SHEET_SIDE && picture.height <= SHEET_SIDE);
        const auto original = static_cast<size_t>(std::ranges::find(pictures, picture) - pictures.begin());
        // `find` stops at the first equal picture, so only a picture met for the first time finds
        // its own index.
        if (original == originals.size())
            waiting.push_back({static_cast<int>(original), picture.width + GAP, picture.height + GAP, 0, 0, 0});
        originals.push_back(original);
    }

    Packing packing{.sheets = {}, .places = std::vector<Packing::Place>(pictures.size())};
    // This ends because a picture within the size limit fits an empty sheet, so each round places
    // at least one.
    while (!waiting.empty()) {
        Attempt attempt = fillOneSheet(waiting);
        Image& sheet = packing.sheets.emplace_back(attempt.width, attempt.height);
        waiting.clear();
        for (const stbrp_rect& rect : attempt.rects) {
            const auto index = static_cast<size_t>(rect.id);
            if (!rect.was_packed) {
                waiting.push_back(rect);
                continue;
            }
            sheet.paste(pictures[index], rect.x, rect.y);
            packing.places[index] = {packing.sheets.size() - 1, {rect.x, rect.y, rect.w - GAP, rect.h - GAP}};
        }
    }
    // Only first occurrences have a place so far; repeats copy it from them.
    for (size_t i = 0; i < pictures.size(); ++i)
        packing.places[i] = packing.places[originals[i]];
    return packing;
}

} // namespace bake
