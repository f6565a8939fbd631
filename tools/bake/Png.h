#pragma once

#include "bake/Image.h"

namespace bake {

/// A PNG file that keeps every colour.
std::string encodePng(Image image);
/// A PNG file of 256 colours at most, a third the size and quicker to read. Large flat areas keep their exact colour.
std::string encodePalettePng(const Image& image);

} // namespace bake
