#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/Texture.h"

namespace engine {

class Image : public DisplayObject {
public:
    explicit Image(Texture picture) : texture(std::move(picture)) {}

    Texture texture;
    /// The part of the texture that is shown, in fractions of it. Beyond 0 to 1 a repeating texture wraps.
    Rect textureCoordinates{0, 0, 1, 1};

    Rect localBounds() const override { return {0, 0, texture.width, texture.height}; }
    void paint(const Painter& painter) const override;
};

} // namespace engine
