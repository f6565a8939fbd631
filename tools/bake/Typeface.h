#pragma once

#include <memory>
#include <string>

struct stbtt_fontinfo;

namespace bake {

/// One weight of the game's typeface. All measures are in ems.
class Typeface {
public:
    /// "Book", "Regular" or "Bold".
    static const Typeface& get(const std::string& weight);

    explicit Typeface(const std::string& weight);
    ~Typeface();

    const std::string& bytes() const { return _bytes; }
    bool has(char32_t character) const;
    double advance(char32_t character) const;
    double kerning(char32_t first, char32_t second) const;
    double capHeight() const;
    /// SVG path data for a character whose baseline starts at (x, y), with an em of `width` by `height`.
    std::string outline(char32_t character, double x, double y, double width, double height) const;

private:
    int glyph(char32_t character) const;

    std::string _bytes;
    std::unique_ptr<stbtt_fontinfo> _font;
    double _unit;
};

} // namespace bake
