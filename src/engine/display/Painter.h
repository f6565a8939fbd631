#pragma once

#include "engine/core/Geometry.h"
#include "engine/display/Texture.h"

#include <cstdint>
#include <vector>

namespace engine {

/// 0xRRGGBB.
using Color = std::uint32_t;

constexpr Color WHITE = 0xFFFFFF;
constexpr Color BLACK = 0x000000;

/// One upright rectangle to draw, already placed and clipped.
struct DrawQuad {
    Rect box;
    /// None for a solid colour.
    Sheet* sheet = nullptr;
    /// The sheet's coordinates at the box's top left, and from there to its bottom right: negative when mirrored.
    Rect coordinates;
    Color color = WHITE;
    double alpha = 1;
};

/// What display objects paint with: a place, an opacity and a clip, over a list that collects quads back to front.
class Painter {
public:
    Painter(std::vector<DrawQuad>& quads, const Rect& clip) : _quads(&quads), _clip(clip) {}

    /// The painter for a child that stands at `transform`.
    Painter nested(const Transform& transform, double alpha) const;
    Painter clipped(const Rect& clip) const;
    /// Moved to the nearest whole pixel, for what must not blur.
    Painter snapped() const;

    void fill(const Rect& box, Color color) const { draw({.box = box, .color = color}); }
    /// `box` is where the whole picture goes, its margins included.
    void draw(const Texture& texture, const Rect& box, Color tint = WHITE) const;
    void draw(DrawQuad quad) const;

private:
    std::vector<DrawQuad>* _quads;
    Rect _clip;
    Transform _transform;
    double _alpha = 1;
};

} // namespace engine
