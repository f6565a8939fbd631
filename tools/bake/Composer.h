#pragma once

#include "bake/Drawing.h"

namespace bake {

/// One frame of a picture as an SVG document that needs no other file, no style sheet and no font.
std::string compose(Library& library, const Picture& picture, int frame);

} // namespace bake
