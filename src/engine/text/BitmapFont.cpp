/*
 * Turns a BMFont description and its page into measures and, for each size asked for, a sheet of
 * reduced letters. Regions and offsets stay in page pixels, while advances and kernings are
 * divided by the font's size. A strike is laid out at its first request and then kept; its pixels
 * are drawn by the function handed to the sheet, which decodes the page anew. The registry holds
 * the loaded fonts by face name.
 */
#include "engine/text/BitmapFont.h"

#include "engine/Runtime.h"
#include "engine/assets/Pixels.h"
#include "engine/assets/ShelfPacker.h"
#include "engine/assets/XmlFile.h"
#include "engine/text/Unicode.h"

#include <array>

namespace engine {
namespace {

constexpr int STRIKE_WIDTH = 1024;

PngFile readPage(const XmlNode& description, platform::Files& files) {
    const std::string path = description.child("pages").child("page").siblingFile("file");
    return {path, files.read(path)};
}

// Negative codes become 0, since converting a double such as -1 to an unsigned type is undefined.
char32_t characterOf(const XmlNode& record, const char* attribute) {
    return static_cast<char32_t>(std::max(0.0, record.number(attribute)));
}

/// One letter's way from the page to a strike's sheet.
struct Reduction {
    Rect from;
    /// In the letter's cell, with the fraction of a pixel that keeps it on the baseline.
    Rect to;
    Rect cell;
};

platform::Bitmap drawStrike(const PngFile& page, const std::vector<Reduction>& letters, int width, int height) {
    const platform::Bitmap source = page.decode();
    platform::Bitmap sheet = clearBitmap(width, height);
    for (const auto& [from, to, cell] : letters)
        drawOver(sheet, resampled(source, from, to, static_cast<int>(cell.width), static_cast<int>(cell.height)),
                 static_cast<int>(cell.x), static_cast<int>(cell.y));
    return sheet;
}

} // namespace

BitmapFont::BitmapFont(const XmlNode& description, platform::Files& files)
    : _page(readPage(description, files)), _size(description.child("info").number("size")) {
    if (_size < 1)
        description.fail("the font has no size");
    const XmlNode common = description.child("common");
    const double base = common.number("base");
    _lineHeight = common.number("lineHeight") / _size;
    _baseline = base / _size;

    for (const XmlNode& record : description.child("chars").children("char")) {
        const Rect region{record.number("x"), record.number("y"), record.number("width"), record.number("height")};
        if (region.x < 0 || region.y < 0 || region.right() > _page.width() || region.bottom() > _page.height())
            record.fail("a letter does not lie on the page");
        // Subtracting the base turns an offset from the line's top into one from the baseline,
        // negative above it: 10 with a base of 40 gives -30. A repeated id replaces the earlier
        // letter.
        _characters[characterOf(record, "id")] = {
            region, {record.number("xoffset"), record.number("yoffset") - base}, record.number("xadvance") / _size};
    }
    for (const XmlNode& list : description.children("kernings"))
        for (const XmlNode& pair : list.children("kerning"))
            _kernings[{characterOf(pair, "first"), characterOf(pair, "second")}] = pair.number("amount") / _size;
}

double BitmapFont::advance(char32_t character) const {
    const auto found = _characters.find(character);
    return found == _characters.end() ? 0 : found->second.advance;
}

double BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = _kernings.find({first, second});
    return found == _kernings.end() ? 0 : found->second;
}

// The question mark is returned even if the font lacks it too; its advance is then 0.
char32_t BitmapFont::shownAs(char32_t character) const {
    if (_characters.contains(character))
        return character;
    return _characters.contains(REPLACEMENT_CHARACTER) ? REPLACEMENT_CHARACTER : U'?';
}

// References stay valid as other sizes are added, since map nodes don't move. The strike is made
// before its entry, so a throw leaves no empty one behind.
const BitmapFont::Strike& BitmapFont::strike(int size) {
    const auto known = _strikes.find(size);
    return known != _strikes.end() ? known->second : _strikes[size] = makeStrike(size / _size);
}

BitmapFont::Strike BitmapFont::makeStrike(double scale) const {
    Strike strike;
    ShelfPacker packer(STRIKE_WIDTH);
    std::vector<Reduction> letters;
    // Small letters look like their capitals, and share their cells.
    std::map<std::array<double, 4>, Rect> cells;
    for (const auto& [code, character] : _characters) {
        const auto& [region, offset, advance] = character;
        // Letters without pixels, such as a space, get no glyph, but advance() still knows their
        // width.
        if (region.isEmpty())
            continue;
        // The box is the scaled letter grown to whole pixels. At scale 0.5, a 10 by 20 region at
        // offset (1, -30) becomes 5 by 10 at (0.5, -15), and its box 6 by 10 at (0, -15). The
        // letter then starts 0.5 into its cell.
        const Rect exact = Transform{scale, scale}.apply(Rect{offset.x, offset.y, region.width, region.height});
        const Point corner{std::floor(exact.x), std::floor(exact.y)};
        const Rect box{corner.x, corner.y, std::ceil(exact.right()) - corner.x, std::ceil(exact.bottom()) - corner.y};
        // The offset is part of the key because it decides the fraction of a pixel at which the
        // letter is drawn. A new entry is empty, which marks it as not yet packed.
        Rect& cell = cells[{region.x, region.y, offset.x, offset.y}];
        if (cell.isEmpty()) {
            cell = packer.place(box.width, box.height);
            letters.push_back({region, {exact.x - box.x, exact.y - box.y, exact.width, exact.height}, cell});
        }
        // The region is still in sheet pixels, as the sheet's final size is known only once all
        // cells are placed.
        strike[code] = {{nullptr, cell, {0, 0, box.width, box.height}, box.width, box.height}, box};
    }

    const int width = packer.width();
    const int height = packer.height();
    // Holds copies and not references to locals, so that it can run after this function has
    // returned.
    const auto sheet = make<Sheet>([page = _page, letters, width, height](int sizeLimit) {
        return limitedTo(drawStrike(page, letters, width, height), sizeLimit);
    });
    for (auto& [code, glyph] : strike) {
        glyph.texture.sheet = sheet;
        glyph.texture.region = Transform{1.0 / width, 1.0 / height}.apply(glyph.texture.region);
    }
    return strike;
}

void FontRegistry::load(const std::string& descriptionPath) {
    platform::Files& files = Runtime::current().platform().files;
    const XmlFile file(descriptionPath, files.read(descriptionPath));
    const XmlNode description = file.root("font");
    // Loading a face again replaces its font, and references to the old one's strikes no longer
    // hold.
    _fonts.insert_or_assign(description.child("info").text("face"), BitmapFont(description, files));
}

BitmapFont* FontRegistry::find(const std::string& face, bool bold) {
    // "Bebas Neue Book" is looked up as "Bebas Neue Bold". A name without a space is kept whole,
    // so "Mono" becomes "Mono Bold". If there is no such face, the plain name is tried.
    auto found = bold ? _fonts.find(face.substr(0, face.rfind(' ')) + " Bold") : _fonts.end();
    if (found == _fonts.end())
        found = _fonts.find(face);
    return found == _fonts.end() ? nullptr : &found->second;
}

} // namespace engine
