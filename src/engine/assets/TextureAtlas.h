#pragma once

#include "engine/display/Texture.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Named textures on one sheet. Copies share the sheet.
class TextureAtlas {
public:
    /// The textures whose names begin with `prefix`, in name order.
    std::vector<Texture> getTextures(std::string_view prefix) const;
    Sheet& sheet() const;
};

} // namespace engine
