#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// Lays pictures out in rows, in the order given, with a clear pixel between them.
class ShelfPacker {
public:
    /// A picture that is wider than a row gets one to itself.
    explicit ShelfPacker(double rowWidth) : _rowWidth(rowWidth) {}

    Rect place(double width, double height) {
        if (_next.x + width > _rowWidth)
            _next = {0, _nextRowY};
        const Rect placed{_next.x, _next.y, width, height};
        _next.x = placed.right() + 1;
        _nextRowY = std::max(_nextRowY, placed.bottom() + 1);
        _used = _used.united(placed);
        return placed;
    }

    /// The size of the smallest sheet that holds what was placed.
    int width() const { return static_cast<int>(_used.width); }
    int height() const { return static_cast<int>(_used.height); }

private:
    double _rowWidth;
    Point _next;
    double _nextRowY = 0;
    Rect _used;
};

} // namespace engine
