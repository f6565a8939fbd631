/*
 * Turns vector symbols into atlases stored by key, and hands out their textures or claims on their
 * sheets. build() also queues each new sheet, and makeAhead() passes that queue to the runtime's
 * sheets.
 */
#include "game/model/AtlasMap.h"

namespace game {

void AtlasMap::build(const std::string& key, const std::string& symbol, const AtlasOptions& options) {
    TextureAtlas atlas =
        DynamicAtlas::fromMovieClipContainer(Runtime::current().symbols().instantiate(symbol), options);
    atlas.sheet().key = key;
    // Taken before the atlas is moved into the map, so the handle counts on the sheet itself
    // staying in place. Building a key again replaces its atlas.
    _built.emplace_back(&atlas.sheet());
    _atlases.insert_or_assign(key, std::move(atlas));
}

void AtlasMap::makeAhead() {
    // The exchange empties the queue, so a second call adds only sheets built since. Handles whose
    // sheet has gone, for instance after dispose(), are skipped.
    for (const Handle<Sheet>& sheet : std::exchange(_built, {})) {
        if (sheet)
            Runtime::current().sheets().add(*sheet.get());
    }
}

SheetClaim AtlasMap::claim(const std::function<bool(std::string_view key)>& isWanted) const {
    std::vector<Handle<Sheet>> sheets;
    for (const auto& [key, atlas] : _atlases) {
        if (isWanted(key))
            sheets.emplace_back(&atlas.sheet());
    }
    return {Runtime::current().sheets(), sheets};
}

SheetClaim AtlasMap::claim(std::span<const char* const> keys) const {
    return claim([keys](std::string_view key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); });
}

SheetClaim AtlasMap::claimInTurn(const std::vector<std::string>& keys) const {
    std::vector<Handle<Sheet>> sheets;
    for (const std::string& key : keys) {
        // Keys that were not built are skipped without a report, unlike in texture().
        if (const auto atlas = _atlases.find(key); atlas != _atlases.end())
            sheets.emplace_back(&atlas->second.sheet());
    }
    return {Runtime::current().sheets(), sheets};
}

Texture AtlasMap::texture(const std::string& key) const {
    if (const auto atlas = _atlases.find(key); atlas != _atlases.end()) {
        if (const std::vector<Texture> textures = atlas->second.getTextures("view"); !textures.empty())
            return textures.front();
    }
    // Reached both for an unknown key and for an atlas without a "view" texture; the caller gets
    // an empty Texture.
    Runtime::current().reportMissing(key);
    return {};
}

} // namespace game
