#pragma once

#include "platform/Bitmap.h"

#include <stdexcept>
#include <string>

namespace platform {

/// Takes (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
};

/// A host that decodes its drawings while the game runs has not finished one. The same call succeeds in a later
/// frame: until then a sheet that needs the drawing waits, and a frame that would show it is not drawn.
class NotReady : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Rasterizer {
public:
    virtual ~Rasterizer() = default;

    /// Draws a packaged SVG file into a new transparent bitmap. `matrix` takes the drawing, at the width and height
    /// that it declares, to the bitmap's pixels. Throws AssetError or NotReady.
    virtual Bitmap draw(const std::string& path, const Matrix& matrix, int width, int height) = 0;
    /// Says that `path` is to be drawn soon. A host that decodes its drawings as they are asked for starts on it now,
    /// so that it is ready by then; one that has them at hand does nothing.
    virtual void expect(const std::string& /*path*/) {}
};

} // namespace platform
