/*
 * Measures and draws a tree of vector parts. Each step down joins the part's transform to the view
 * it was given, so a shape at the bottom is drawn straight at its final size and not resampled.
 * Drawing, measuring and announcing drawings all walk the frames that are current at that moment,
 * so the frame must be chosen before them.
 */
#include "engine/vector/VectorClip.h"

#include "engine/assets/Pixels.h"

namespace engine {

platform::Matrix concatenated(const platform::Matrix& outer, const platform::Matrix& inner) {
    return {outer.a * inner.a + outer.c * inner.b,
            outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,
            outer.b * inner.c + outer.d * inner.d,
            outer.a * inner.tx + outer.c * inner.ty + outer.tx,
            outer.b * inner.tx + outer.d * inner.ty + outer.ty};
}

void VectorClip::gotoAndStop(int frame) {
    // Out of range numbers go to the nearest end: 0 shows the first frame. The clamp relies on
    // there being at least one.
    _frame = std::clamp(frame, 1, totalFrames()) - 1;
}

std::string VectorClip::currentLabel() const {
    for (int frame = _frame; frame >= 0; --frame)
        if (!_frames[frame].label.empty())
            return _frames[frame].label;
    return {};
}

Rect VectorClip::boundsUnder(const platform::Matrix& view) const {
    const platform::Matrix m = concatenated(view, transform);
    if (_shape) {
        // The two edges that leave the shape's origin; negative parts move the corner, absolute
        // parts add up to the size. A 10 by 20 shape turned by a quarter (a 0, b 1, c -1, d 0)
        // gives across (0, 10) and down (-20, 0), so a box 20 wide and 10 high that starts 20 left
        // of the origin.
        const Point across{m.a * _shape->width, m.b * _shape->width};
        const Point down{m.c * _shape->height, m.d * _shape->height};
        return {m.tx + std::min(0.0, across.x) + std::min(0.0, down.x),
                m.ty + std::min(0.0, across.y) + std::min(0.0, down.y), std::abs(across.x) + std::abs(down.x),
                std::abs(across.y) + std::abs(down.y)};
    }
    Rect bounds{m.tx, m.ty, 0, 0};
    for (const VectorClip& child : children())
        bounds = bounds.united(child.boundsUnder(m));
    return bounds;
}

platform::Bitmap VectorClip::draw(platform::Rasterizer& rasterizer, const platform::Matrix& view, int width, int height,
                                  double filterScale) const {
    const platform::Matrix matrix = concatenated(view, transform);
    platform::Bitmap bitmap =
        _shape ? rasterizer.draw(_shape->path, matrix, width, height) : clearBitmap(width, height);
    // Children come back with their own filters and colours applied, so those of this part act on
    // the joined picture.
    for (const VectorClip& child : children())
        drawOver(bitmap, child.draw(rasterizer, matrix, width, height, filterScale), 0, 0);
    // Filters run in list order, each on the result of the one before, and the colour transform
    // afterwards also changes the shadows.
    for (const Filter& filter : filters)
        filter.scaled(filterScale).apply(bitmap);
    colorTransform.apply(bitmap);
    return bitmap;
}

void VectorClip::expect(platform::Rasterizer& rasterizer) const {
    if (_shape)
        rasterizer.expect(_shape->path);
    for (const VectorClip& child : children())
        child.expect(rasterizer);
}

} // namespace engine
