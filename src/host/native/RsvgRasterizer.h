/*
 * Declares the rasterizer that turns SVG assets into bitmaps, reading the asset anew for each
 * drawing.
 */
#pragma once

#include "platform/Files.h"
#include "platform/Rasterizer.h"

namespace host {

class RsvgRasterizer final : public platform::Rasterizer {
public:
    explicit RsvgRasterizer(platform::Files& files) : _files(files) {}

    platform::Bitmap draw(const std::string& path, const platform::Matrix& matrix, int width, int height) override;

private:
    // Not owned: it has to outlive the rasterizer.
    platform::Files& _files;
};

} // namespace host
