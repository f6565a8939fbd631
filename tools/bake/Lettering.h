#pragma once

#include "bake/Xml.h"

namespace bake {

/// Replaces every `<text>` under `root` by a group of paths, so that no host needs the typeface.
void outlineText(Element& root, const std::filesystem::path& file);

} // namespace bake
