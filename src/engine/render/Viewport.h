#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// The stage, as large as it fits, in the middle of a surface. In the surface's pixels.
struct Viewport {
    Viewport(const Rect& stageArea, int surfaceWidth, int surfaceHeight)
        : stage(stageArea), surface{0, 0, double(surfaceWidth), double(surfaceHeight)} {
        const double scale = std::min(surface.width / stage.width, surface.height / stage.height);
        box.width = std::max(1.0, std::round(stage.width * scale));
        box.height = std::max(1.0, std::round(stage.height * scale));
        box.x = std::floor((surface.width - box.width) / 2);
        box.y = std::floor((surface.height - box.height) / 2);
    }

    Transform fromStage() const { return {box.width / stage.width, box.height / stage.height, box.x, box.y}; }
    Point toStage(Point onSurface) const { return fromStage().invert(onSurface); }

    Rect stage;
    Rect surface;
    Rect box;
};

} // namespace engine
