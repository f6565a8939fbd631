#pragma once

#include "platform/Bitmap.h"

#include <string>

namespace platform {

/// Takes (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
};

class Rasterizer {
public:
    virtual ~Rasterizer() = default;

    /// Draws a packaged SVG file into a new transparent bitmap. `matrix` takes the drawing, at the width and height
    /// that it declares, to the bitmap's pixels. Throws AssetError.
    virtual Bitmap draw(const std::string& path, const Matrix& matrix, int width, int height) = 0;
};

} // namespace platform
