#include "bake/Fonts.h"

#include "bake/Packer.h"
#include "bake/Png.h"
#include "bake/Support.h"
#include "bake/Typeface.h"
#include "bake/Xml.h"

#include <cmath>

namespace bake {
namespace {

/// A face that the game asks for, and the weight of the typeface that it is drawn from.
struct Face {
    std::string name;
    std::string weight;
};

/// The typeface's own Book is too thin to read over a busy scene on a phone.
const Face FACES[] = {{"Book", "Regular"}, {"Regular", "Regular"}, {"Bold", "Bold"}};
/// Just above the largest text on a 2x screen. The game scales the letters down to each size that it shows.
constexpr int SIZE = 112;
/// Latin, Cyrillic, punctuation and currency signs all lie below this.
constexpr char32_t LAST_CHARACTER = 0x2200;
/// Kerning all pairs would make the description twenty times as long.
constexpr char32_t LAST_KERNED = U'z';
constexpr char32_t REPLACEMENT_MARK = 0xFFFD;
constexpr double MARK_ADVANCE = 0.5;
/// The typeface's own space is so narrow that small words run together.
constexpr double SPACE_ADVANCE = 0.22;

int pixels(double ems) {
    return static_cast<int>(std::lround(ems * SIZE));
}

/// A hollow box as high as a capital, standing on the baseline at (SIZE, SIZE).
std::string replacementMark(const Typeface& typeface) {
    const auto box = [&](double inset) {
        return 'M' + toText(SIZE + pixels(0.05 + inset)) + ' ' + toText(SIZE - pixels(inset)) + 'V' +
               toText(SIZE - pixels(typeface.capHeight() - inset)) + 'H' +
               toText(SIZE + pixels(MARK_ADVANCE - 0.05 - inset)) + 'V' + toText(SIZE - pixels(inset)) + 'Z';
    };
    return "<path fill=\"white\" fill-rule=\"evenodd\" d=\"" + box(0) + box(0.06) + "\"/>";
}

Image drawn(const Typeface& typeface, char32_t character) {
    const std::string path =
        character == REPLACEMENT_MARK
            ? replacementMark(typeface)
            : "<path fill=\"white\" d=\"" + typeface.outline(character, SIZE, SIZE, SIZE, SIZE) + "\"/>";
    return rasterise("<svg xmlns=\"http://www.w3.org/2000/svg\">" + path + "</svg>", 3 * SIZE, 2 * SIZE,
                     "the typeface");
}

double advanceOf(const Typeface& typeface, char32_t character) {
    return character == REPLACEMENT_MARK ? MARK_ADVANCE
           : character == U' '           ? SPACE_ADVANCE
                                         : typeface.advance(character);
}

Element kernings(const Typeface& typeface) {
    Element list{.name = "kernings"};
    for (char32_t first = U'!'; first <= LAST_KERNED; ++first)
        for (char32_t second = U'!'; second <= LAST_KERNED; ++second)
            if (const int amount = pixels(typeface.kerning(first, second)); std::abs(amount) > 1)
                list.children.push_back(
                    {"kerning", {{"first", toText(first)}, {"second", toText(second)}, {"amount", toText(amount)}}});
    return list;
}

Files bakeFont(const Face& face) {
    const Typeface& typeface = Typeface::get(face.weight);
    std::vector<char32_t> characters{REPLACEMENT_MARK};
    for (char32_t character = U' '; character < LAST_CHARACTER; ++character)
        if (typeface.has(character))
            characters.push_back(character);

    std::vector<Image> pictures;
    std::vector<Rect> inks;
    for (const char32_t character : characters) {
        const Image cell = drawn(typeface, character);
        pictures.push_back(cell.cropped(inks.emplace_back(cell.inkBounds())));
    }
    const Packing packing = pack(pictures);
    if (packing.sheets.size() != 1)
        throw Error("Bebas Neue " + face.name, "the letters need more than one sheet");

    // The typeface has only capitals, so they are what is centred in a line.
    const int base = pixels((1 + typeface.capHeight()) / 2);
    Element chars{.name = "chars"};
    for (size_t i = 0; i < characters.size(); ++i) {
        const Rect& area = packing.places[i].area;
        const bool blank = pictures[i] == Image(1, 1);
        chars.children.push_back({"char",
                                  {{"id", toText(characters[i])},
                                   {"x", toText(area.x)},
                                   {"y", toText(area.y)},
                                   {"width", toText(blank ? 0 : area.width)},
                                   {"height", toText(blank ? 0 : area.height)},
                                   {"xoffset", toText(blank ? 0 : inks[i].x - SIZE)},
                                   {"yoffset", toText(blank ? 0 : inks[i].y - SIZE + base)},
                                   {"xadvance", toText(pixels(advanceOf(typeface, characters[i])))}}});
    }

    const std::string name =
        "bebas-neue-" + std::string(1, static_cast<char>(std::tolower(face.name[0]))) + face.name.substr(1);
    Element font{.name = "font"};
    font.children = {{"info", {{"face", "Bebas Neue " + face.name}, {"size", toText(SIZE)}}},
                     {"common", {{"lineHeight", toText(SIZE)}, {"base", toText(base)}}},
                     {"pages", {}, {Element{"page", {{"id", "0"}, {"file", name + ".png"}}}}},
                     chars,
                     kernings(typeface)};
    return {{"fonts/" + name + ".xml", toXml(font)}, {"fonts/" + name + ".png", encodePalettePng(packing.sheets[0])}};
}

} // namespace

std::vector<Recipe> fontRecipes() {
    std::vector<Recipe> recipes;
    for (const Face& face : FACES)
        recipes.push_back({face.name + Typeface::get(face.weight).bytes(), [&face] { return bakeFont(face); }});
    return recipes;
}

} // namespace bake
