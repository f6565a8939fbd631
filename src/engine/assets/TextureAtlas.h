#pragma once

#include "engine/display/Texture.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class XmlNode;

using TexturesByName = std::map<std::string, Texture, std::less<>>;

/// The textures whose names begin with `prefix`, in name order.
std::vector<Texture> withPrefix(const TexturesByName& textures, std::string_view prefix);

/// Named textures on one sheet. Copies share the sheet.
class TextureAtlas {
public:
    TextureAtlas() = default;
    /// Cuts the `<SubTexture>` records of `description` from a sheet of `width` by `height` pixels. A texture measures
    /// its pixels over `scale`. Throws AssetError.
    TextureAtlas(Ref<Sheet> sheet, int width, int height, double scale, const XmlNode& description);

    /// The textures whose names begin with `prefix`, in name order.
    std::vector<Texture> getTextures(std::string_view prefix) const { return withPrefix(_textures, prefix); }
    const TexturesByName& textures() const { return _textures; }
    Sheet& sheet() const { return *_sheet; }

private:
    Ref<Sheet> _sheet;
    TexturesByName _textures;
};

} // namespace engine
