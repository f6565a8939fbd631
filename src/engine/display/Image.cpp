#include "engine/display/Image.h"

namespace engine {

void Image::paint(const Painter& painter) const {
    if (!texture.sheet)
        return;
    Rect shown = textureCoordinates;
    if (texture.sheet->repeats) {
        // Whole turns are dropped here, while the numbers are still exact; the GPU's are not.
        shown.x -= std::floor(shown.x);
        shown.y -= std::floor(shown.y);
    }
    const Rect& region = texture.region;
    const Transform toSheet{region.width, region.height, region.x, region.y};
    painter.draw({texture.content, texture.sheet.get(), toSheet.apply(shown)});
}

} // namespace engine
