#pragma once

#include "engine/core/Geometry.h"
#include "platform/Bitmap.h"

#include <vector>

namespace engine {

/// A coarse map of where a sheet can be seen and where it hides what is behind it, in fractions of the sheet.
class Coverage {
public:
    struct Span {
        double left = 0;
        double right = 0;

        bool operator==(const Span&) const = default;
    };

    /// Rows of the sheet that look alike.
    struct Band {
        double top = 0;
        double bottom = 0;
        /// From the left, apart from each other.
        std::vector<Span> spans;
    };

    explicit Coverage(const platform::Bitmap& bitmap);

    /// From the top. Outside these everything is transparent, with room to spare for filtering.
    const std::vector<Band>& visible() const { return _visible; }
    /// By their tops. Inside these everything is fully opaque, however the sheet is filtered. They may overlap.
    const std::vector<Rect>& opaque() const { return _opaque; }
    /// The first of `opaque()` that may reach below `top`.
    std::vector<Rect>::const_iterator opaqueFrom(double top) const;

private:
    std::vector<Band> _visible;
    std::vector<Rect> _opaque;
    double _tallestOpaque = 0;
};

} // namespace engine
