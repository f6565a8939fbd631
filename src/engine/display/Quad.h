/*
 * Paints one filled rectangle from its own origin; the box is fixed at construction, so setWidth()
 * and setHeight() change only the scale.
 */
#pragma once

#include "engine/display/DisplayObject.h"

namespace engine {

/// A rectangle of one colour.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Color fill) : color(fill), _box{0, 0, width, height} {}

    Color color;

    Rect localBounds() const override { return _box; }
    void paint(const Painter& painter) const override { painter.fill(_box, color); }

private:
    Rect _box;
};

} // namespace engine
