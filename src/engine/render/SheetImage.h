#pragma once

#include "engine/display/Texture.h"
#include "engine/render/Coverage.h"

namespace engine {

/// What batching needs to know of a sheet's pixels. A renderer adds its own handle to them.
class SheetImage : public GpuImage {
public:
    explicit SheetImage(const platform::Bitmap& bitmap) : SheetImage(bitmap, Coverage(bitmap)) {}
    /// With what was learnt of those pixels already.
    SheetImage(const platform::Bitmap& bitmap, Coverage learnt)
        : width(bitmap.width), height(bitmap.height), coverage(std::move(learnt)) {}

    const int width;
    const int height;
    const Coverage coverage;
};

} // namespace engine
