#pragma once

#include "engine/assets/SheetClaim.h"
#include "engine/assets/TextureAtlas.h"
#include "game/Prelude.h"
#include "game/textureAtlas/DynamicAtlas.h"

#include <algorithm>
#include <functional>
#include <map>
#include <span>

namespace game {

/// Pictures that were rasterised from vector symbols, by key.
class AtlasMap {
public:
    void build(const std::string& key, const std::string& symbol, const AtlasOptions& options);
    void dispose(const std::string& key) { _atlases.erase(key); }
    /// Has the pixels of the pictures built since the last call made ahead of their first frame, in the order in which
    /// they were built, behind the next loading screen.
    void makeAhead();
    /// A claim on the pictures whose keys are wanted.
    SheetClaim claim(const std::function<bool(std::string_view key)>& isWanted) const;
    SheetClaim claim(std::span<const char* const> keys) const;
    /// A claim on the pictures of `keys`, to be made in that order.
    SheetClaim claimInTurn(const std::vector<std::string>& keys) const;
    bool isEmpty() const { return _atlases.empty(); }

    Texture texture(const std::string& key) const;
    Ref<Image> image(const std::string& key) const { return make<Image>(texture(key)); }

private:
    std::map<std::string, TextureAtlas> _atlases;
    std::vector<Handle<Sheet>> _built;
};

} // namespace game
