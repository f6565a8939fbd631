#pragma once

#include "engine/assets/TextureAtlas.h"
#include "engine/vector/VectorLibrary.h"
#include "game/textureAtlas/TextureItem.h"

namespace game {

struct AtlasOptions {
    /// The textures' size over the symbol's.
    double scaleFactor = 1;
    /// Pixels to a unit of the textures' size: a picture that is shown larger than it is made keeps its detail.
    double density = 1;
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
    /// The width of a row of the sheet, in pixels.
    static constexpr int DEFAULT_CANVAS_WIDTH = 2048;

    /// Every frame of every child of the container's first frame becomes a texture: "view_00000" and so on. A sheet
    /// beyond the GPU's limit is drawn smaller, and its textures keep their size. Throws AssetError for a container
    /// without children.
    static engine::TextureAtlas fromMovieClipContainer(engine::VectorClip container, const AtlasOptions& options = {});

    /// The first two stages of a build: the items in drawing order, packed, and their atlas description.
    static std::vector<TextureItem> layoutChildren(engine::VectorClip container, const AtlasOptions& options);
    static std::string describe(const std::vector<TextureItem>& items);
};

} // namespace game
