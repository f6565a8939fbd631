#pragma once

#include "bake/Drawing.h"
#include "bake/Image.h"

namespace bake {

struct PreviewOptions {
    double zoom = 1;
    /// A class of the palette, an SVG colour, or "none".
    std::string background = "teal";
    bool hitBoxes = false;
    int pageWidth = 1800;
    int pageHeight = 1800;
};

/// One frame on its background.
Image preview(Library& library, const Picture& picture, int frame, const PreviewOptions& options);
/// Pages that show every frame of these pictures, with their names.
std::vector<Image> contactSheets(Library& library, const std::vector<const Picture*>& pictures,
                                 const PreviewOptions& options);
/// What a picture takes of the graphics memory at factor 2: trimmed and without repeats for a clip, whole for a still.
size_t memoryCost(Library& library, const Picture& picture);

} // namespace bake
