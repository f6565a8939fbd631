#include "game/model/AtlasMap.h"

namespace game {

void AtlasMap::build(const std::string& key, const std::string& symbol, const AtlasOptions& options) {
    TextureAtlas atlas =
        DynamicAtlas::fromMovieClipContainer(Runtime::current().symbols().instantiate(symbol), options);
    atlas.sheet().key = key;
    _built.emplace_back(&atlas.sheet());
    _atlases.insert_or_assign(key, std::move(atlas));
}

void AtlasMap::makeAhead() {
    for (const Handle<Sheet>& sheet : std::exchange(_built, {})) {
        if (sheet)
            Runtime::current().sheets().add(*sheet.get());
    }
}

void AtlasMap::releasePixels(const std::string& key) {
    if (const auto atlas = _atlases.find(key); atlas != _atlases.end())
        atlas->second.sheet().gpuImage.reset();
}

Texture AtlasMap::texture(const std::string& key) const {
    if (const auto atlas = _atlases.find(key); atlas != _atlases.end()) {
        if (const std::vector<Texture> textures = atlas->second.getTextures("view"); !textures.empty())
            return textures.front();
    }
    Runtime::current().reportMissing(key);
    return {};
}

} // namespace game
