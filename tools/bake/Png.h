#pragma once

#include "bake/Image.h"

namespace bake {

/// A PNG file that keeps every colour.
std::string encodePng(Image image);

} // namespace bake
