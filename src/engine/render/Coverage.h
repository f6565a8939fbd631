#pragma once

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
        /// Outside these everything is transparent, with room to spare for filtering.
        std::vector<Span> visible;
        /// The widest stretch that is fully opaque in every row.
        Span opaque;
    };

    explicit Coverage(const platform::Bitmap& bitmap);

    /// From the top, without gaps.
    const std::vector<Band>& bands() const { return _bands; }

private:
    std::vector<Band> _bands;
};

} // namespace engine
