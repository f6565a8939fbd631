#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "platform/Bitmap.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// What a renderer keeps of a sheet on the GPU.
class GpuImage {
public:
    virtual ~GpuImage() = default;
};

/// One image for the GPU, which lives as long as a texture cut from it.
///
/// It keeps no pixels, only the way to make them: the renderer asks again after a lost context, and a host that
/// draws nothing never asks at all.
class Sheet final : public Object {
public:
    /// Makes the whole sheet, smaller if need be so that no side exceeds `sizeLimit`. Throws AssetError.
    using PixelSource = std::function<platform::Bitmap(int sizeLimit)>;

    explicit Sheet(PixelSource source) : makePixels(std::move(source)) {}

    PixelSource makePixels;
    /// Tells the host what `makePixels` will ask of it, the drawings or the picture file, without making them; may be
    /// empty.
    std::function<void()> expect;
    /// Texture coordinates outside 0 to 1 wrap around.
    bool repeats = false;
    /// Four bits a channel are enough.
    bool isPacked16 = false;
    /// What the application calls this picture, for diagnostics; may be empty.
    std::string key;
    /// How many SheetClaims hold its pixels.
    int claims = 0;
    std::unique_ptr<GpuImage> gpuImage;
};

/// A picture cut from a sheet. Without a sheet it is blank.
struct Texture {
    Ref<Sheet> sheet;
    /// The part of the sheet, in fractions of its size.
    Rect region{0, 0, 1, 1};
    /// Where that part lies in the picture; the rest is transparent margin.
    Rect content;
    double width = 1;
    double height = 1;
};

} // namespace engine
