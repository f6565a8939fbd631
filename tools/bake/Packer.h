#pragma once

#include "bake/Image.h"

namespace bake {

/// The longest side that every graphics card takes.
constexpr int SHEET_SIDE = 2048;

struct Packing {
    struct Place {
        size_t sheet = 0;
        Rect area;
    };

    /// Each no larger than it must be.
    std::vector<Image> sheets;
    /// Where each picture went. Equal pictures share a place.
    std::vector<Place> places;
};

/// No picture may be larger than a sheet.
Packing pack(const std::vector<Image>& pictures);

} // namespace bake
