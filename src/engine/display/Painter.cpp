/*
 * Derives painters by copying, each with its own transform, clip and opacity over one shared quad
 * list. What is drawn ends up as rectangles in the root painter's coordinates, cut to the clip,
 * with the texture coordinates cut in proportion.
 */
#include "engine/display/Painter.h"

namespace engine {

Painter Painter::nested(const Transform& transform, double alpha) const {
    Painter result = *this;
    result._transform = _transform * transform;
    result._alpha *= alpha;
    return result;
}

Painter Painter::clipped(const Rect& clip) const {
    Painter result = *this;
    // Intersected with the clip so far, so nesting can only narrow it.
    result._clip = _clip.intersection(_transform.apply(clip));
    return result;
}

Painter Painter::snapped() const {
    Painter result = *this;
    result._transform.x = std::round(_transform.x);
    result._transform.y = std::round(_transform.y);
    return result;
}

void Painter::draw(const Texture& texture, const Rect& box, Color tint) const {
    if (!texture.sheet)
        return;
    const Transform toBox{box.width / texture.width, box.height / texture.height, box.x, box.y};
    draw({toBox.apply(texture.content), texture.sheet.get(), texture.region, tint});
}

void Painter::draw(DrawQuad quad) const {
    const Rect whole = _transform.apply(quad.box);
    quad.box = whole.intersection(_clip);
    // This also keeps a zero width or height out of the divisions below.
    if (quad.box.isEmpty())
        return;

    Rect& uv = quad.coordinates;
    if (_transform.scaleX < 0)
        uv = {uv.right(), uv.y, -uv.width, uv.height};
    if (_transform.scaleY < 0)
        uv = {uv.x, uv.bottom(), uv.width, -uv.height};
    // If a box 100 wide with coordinates 0 to 1 loses its left 25 pixels, they now start at 0.25
    // and span 0.75.
    const double perPixelX = uv.width / whole.width;
    const double perPixelY = uv.height / whole.height;
    uv = {uv.x + (quad.box.x - whole.x) * perPixelX, uv.y + (quad.box.y - whole.y) * perPixelY,
          quad.box.width * perPixelX, quad.box.height * perPixelY};

    quad.alpha *= _alpha;
    _quads->push_back(quad);
}

} // namespace engine
