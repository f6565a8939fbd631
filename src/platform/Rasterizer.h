#pragma once

#include "platform/Bitmap.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

/// Takes (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
};

/// A host that decodes its drawings or pictures while the game runs has not finished one. The same call succeeds in a
/// later frame: until then a sheet that needs it waits, and a frame that would show it is not drawn.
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

    /// The pixels of the packaged PNG file `path`, whose bytes are `file` and whose size is `width` by `height`, from
    /// a host that decodes picture files away from its frames: it throws NotReady until it has them. Any other host
    /// gives nothing, and the file is decoded where it is asked for; so does this one where it can't.
    virtual std::optional<Bitmap> decodePicture(const std::string& /*path*/, std::string_view /*file*/, int /*width*/,
                                                int /*height*/) {
        return std::nullopt;
    }
    /// Says that that file is to be decoded soon, so that a host that decodes pictures aside starts on it now.
    virtual void expectPicture(const std::string& /*path*/, std::string_view /*file*/) {}
};

} // namespace platform
