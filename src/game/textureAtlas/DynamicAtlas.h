#pragma once

#include "engine/assets/TextureAtlas.h"
#include "engine/vector/VectorLibrary.h"

namespace game {

struct AtlasOptions {
    double scaleFactor = 1;
    /// Transparent pixels on each side of every frame.
    unsigned margin = 0;
    bool preserveColor = true;
    /// Gives all frames of a child one common frame rectangle.
    bool checkBounds = false;
    /// Makes a wrapping texture whose scale is `scaleFactor`.
    bool repeat = false;
};

/// Turns a vector symbol into a texture atlas at the screen's own density.
class DynamicAtlas {
public:
    static engine::TextureAtlas fromMovieClipContainer(engine::VectorClip container, const AtlasOptions& options = {});
};

} // namespace game
