#pragma once

#include "engine/display/Texture.h"
#include "engine/render/Coverage.h"

namespace engine {

/// What batching needs to know of a sheet's pixels. A renderer adds its own handle to them.
class SheetImage : public GpuImage {
public:
    explicit SheetImage(const platform::Bitmap& bitmap)
        : width(bitmap.width), height(bitmap.height), coverage(bitmap) {}

    const int width;
    const int height;
    const Coverage coverage;
};

} // namespace engine
