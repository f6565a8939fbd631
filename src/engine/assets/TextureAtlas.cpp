/*
 * Turns the records of an atlas description into named textures that share one sheet, and finds
 * textures by the start of their names.
 */
#include "engine/assets/TextureAtlas.h"

#include "engine/assets/XmlFile.h"

namespace engine {

std::vector<Texture> withPrefix(const TexturesByName& textures, std::string_view prefix) {
    std::vector<Texture> found;
    // Names with a common prefix lie side by side in the sorted map, so the walk stops at the
    // first that differs. An empty prefix finds all.
    for (auto entry = textures.lower_bound(prefix); entry != textures.end() && entry->first.starts_with(prefix);
         ++entry)
        found.push_back(entry->second);
    return found;
}

TextureAtlas::TextureAtlas(Ref<Sheet> sheet, int width, int height, double scale, const XmlNode& description)
    : _sheet(std::move(sheet)) {
    const Transform toFractions{1.0 / width, 1.0 / height};
    const Transform toPoints{1 / scale, 1 / scale};
    for (const XmlNode& record : description.children("SubTexture")) {
        const std::string name = record.text("name");
        const Rect region{record.number("x"), record.number("y"), record.number("width"), record.number("height")};
        if (region.isEmpty() || region.x < 0 || region.y < 0 || region.right() > width || region.bottom() > height)
            record.fail("\"" + name + "\" does not lie on the sheet");

        // A frame is the picture's size before its clear border was trimmed. Without one, the
        // region itself is the frame.
        Rect frame{record.number("frameX", 0), record.number("frameY", 0), record.number("frameWidth", 0),
                   record.number("frameHeight", 0)};
        if (frame.isEmpty())
            frame = {0, 0, region.width, region.height};
        // A repeated name replaces the earlier texture. At scale 2, a region of 30 by 20 with
        // frame (-6, -4, 40, 28) gives content at (3, 2) of 15 by 10, in a texture of 20 by 14.
        _textures[name] = {.sheet = _sheet,
                           .region = toFractions.apply(region),
                           .content = toPoints.apply(Rect{-frame.x, -frame.y, region.width, region.height}),
                           .width = frame.width / scale,
                           .height = frame.height / scale};
    }
}

} // namespace engine
