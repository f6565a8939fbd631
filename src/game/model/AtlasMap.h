#pragma once

#include "engine/assets/TextureAtlas.h"
#include "game/Prelude.h"
#include "game/textureAtlas/DynamicAtlas.h"

#include <map>

namespace game {

/// Pictures that were rasterised from vector symbols, by key.
class AtlasMap {
public:
    void build(const std::string& key, const std::string& symbol, const AtlasOptions& options);
    void dispose(const std::string& key) { _atlases.erase(key); }
    /// Has the pixels of the pictures built since the last call made ahead of their first frame, in the order in which
    /// they were built, behind the next loading screen.
    void makeAhead();
    /// Lets the GPU's copy of a picture go, for a picture that will not be shown again soon.
    void releasePixels(const std::string& key);
    bool isEmpty() const { return _atlases.empty(); }

    Texture texture(const std::string& key) const;
    Ref<Image> image(const std::string& key) const { return make<Image>(texture(key)); }

private:
    std::map<std::string, TextureAtlas> _atlases;
    std::vector<Handle<Sheet>> _built;
};

} // namespace game
