#pragma once

#include "engine/display/Sprite.h"

namespace engine {

/// The root of the display list.
class Stage final : public Sprite {
public:
    Stage(int width, int height) : _area{0, 0, static_cast<double>(width), static_cast<double>(height)} {
        Sprite::setOnStage(true);
    }

    /// Shows wherever nothing is drawn.
    Color color = BLACK;

    const Rect& area() const { return _area; }
    /// Appends everything that can be seen, back to front.
    void collect(std::vector<DrawQuad>& quads) const { paint(Painter(quads, _area)); }

private:
    Rect _area;
};

} // namespace engine
