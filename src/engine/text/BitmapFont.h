#pragma once

#include "engine/assets/PngFile.h"
#include "engine/display/Texture.h"
#include "platform/Files.h"

#include <map>
#include <string>

namespace engine {

class XmlNode;

/// A font in the XML form of the BMFont format, on one page.
class BitmapFont {
public:
    struct Glyph {
        Texture texture;
        /// Where the texture goes, in whole pixels from the pen's place on the baseline.
        Rect box;
    };
    /// The letters at one size.
    using Strike = std::map<char32_t, Glyph>;

    /// Throws AssetError.
    BitmapFont(const XmlNode& description, platform::Files& files);

    /// The size at which the page was drawn. The other measures are in ems.
    double size() const { return _size; }
    double lineHeight() const { return _lineHeight; }
    double baseline() const { return _baseline; }
    double advance(char32_t character) const;
    double kerning(char32_t first, char32_t second) const;
    /// The character itself, or the replacement mark if the font lacks it.
    char32_t shownAs(char32_t character) const;

    /// A GPU that shrinks thin letters to a fraction of their size drops whole strokes, so each size that is used gets
    /// a sheet of its own, averaged down from the page.
    const Strike& strike(int size);

private:
    struct Character {
        Rect region;
        /// From the pen's place on the baseline to the region's top left.
        Point offset;
        double advance = 0;
    };

    Strike makeStrike(double scale) const;

    PngFile _page;
    double _size;
    double _lineHeight;
    double _baseline;
    std::map<char32_t, Character> _characters;
    std::map<std::pair<char32_t, char32_t>, double> _kernings;
    std::map<int, Strike> _strikes;
};

/// The fonts that text fields can ask for, by face name.
class FontRegistry {
public:
    /// Reads a packaged BMFont description, such as "fonts/bebas-neue-book.xml", and the picture that it names, and
    /// registers the font under the description's face name. Throws AssetError.
    void load(const std::string& descriptionPath);

    /// With `bold`, the face whose name ends in "Bold" instead of this one's last word, if there is one.
    BitmapFont* find(const std::string& face, bool bold);

private:
    std::map<std::string, BitmapFont> _fonts;
};

} // namespace engine
