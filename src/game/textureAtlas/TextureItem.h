#pragma once

#include "engine/vector/VectorClip.h"

#include <string>

namespace game {

/// One frame of one child of a symbol, on its way into an atlas.
struct TextureItem {
    /// The child, standing on that frame. Its pixels are made only when the sheet is.
    engine::VectorClip graphic;
    /// From the symbol's coordinates to the item's pixels.
    platform::Matrix view;
    std::string textureName;
    /// The frame's label; empty for none.
    std::string frameName;
    /// The rectangle that all frames of the child share, from the item's top left; without size if they share none.
    engine::Rect frame;
    /// Where it lies on the sheet.
    engine::Rect place;
};

} // namespace game
