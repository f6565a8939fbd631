#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

struct Point {
    double x = 0;
    double y = 0;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(Point point) const { return point.x >= x && point.x < right() && point.y >= y && point.y < bottom(); }
    /// Rectangles that only touch along an edge don't overlap.
    bool overlaps(const Rect& other) const { return !intersection(other).isEmpty(); }

    Rect intersection(const Rect& other) const {
        const double left = std::max(x, other.x);
        const double top = std::max(y, other.y);
        return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
                std::max(0.0, std::min(bottom(), other.bottom()) - top)};
    }

    /// The smallest rectangle around both. An empty one adds nothing.
    Rect united(const Rect& other) const {
        if (isEmpty() || other.isEmpty())
            return isEmpty() ? other : *this;
        const double left = std::min(x, other.x);
        const double top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
    }

    bool operator==(const Rect&) const = default;
};

/// A scale, negative to mirror, and then a move. Nothing on the stage rotates, so rectangles stay rectangles.
struct Transform {
    double scaleX = 1;
    double scaleY = 1;
    double x = 0;
    double y = 0;

    Point apply(Point point) const { return {point.x * scaleX + x, point.y * scaleY + y}; }
    Point invert(Point point) const { return {(point.x - x) / scaleX, (point.y - y) / scaleY}; }

    Rect apply(const Rect& rect) const {
        const Point corner = apply(Point{scaleX < 0 ? rect.right() : rect.x, scaleY < 0 ? rect.bottom() : rect.y});
        return {corner.x, corner.y, rect.width * std::abs(scaleX), rect.height * std::abs(scaleY)};
    }

    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const {
        return {scaleX * inner.scaleX, scaleY * inner.scaleY, inner.x * scaleX + x, inner.y * scaleY + y};
    }
};

} // namespace engine
