/*
 * Loads font files through stb_truetype and gives measures in ems and outlines as SVG paths. Each
 * weight is loaded once by get and shared from then on; the other methods look up a character's
 * glyph and scale font units by _unit.
 */
#include "bake/Typeface.h"

#include "bake/Support.h"

#include <map>
#include <mutex>

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace bake {

const Typeface& Typeface::get(const std::string& weight) {
    static std::mutex mutex;
    static std::map<std::string, Typeface> loaded;
    const std::lock_guard lock(mutex);
    // The font is built in place, and only if the weight is new. Map entries don't move, so the
    // reference stays good after the lock is released. If loading throws, nothing is stored.
    return loaded.try_emplace(weight, weight).first->second;
}

Typeface::Typeface(const std::string& weight) : _font(std::make_unique<stbtt_fontinfo>()) {
    const std::string file = TYPEFACE_FOLDER "/BebasNeue-" + weight + ".otf";
    // stb_truetype keeps a pointer into these bytes instead of copying them, so they must stay
    // unchanged as long as _font is used.
    _bytes = readFile(file);
    if (!stbtt_InitFont(_font.get(), reinterpret_cast<const unsigned char*>(_bytes.data()), 0))
        throw Error(file, "is not a font");
    // Ems per font unit: in a font of 1000 units to the em it is 0.001, and an advance of 400
    // units measures 0.4.
    _unit = stbtt_ScaleForMappingEmToPixels(_font.get(), 1);
}

// Defined here because the header only declares stbtt_fontinfo, and unique_ptr needs the full type
// to delete it.
Typeface::~Typeface() = default;

int Typeface::glyph(char32_t character) const {
    return stbtt_FindGlyphIndex(_font.get(), static_cast<int>(character));
}

bool Typeface::has(char32_t character) const {
    // Index 0 stands for a missing character.
    return glyph(character) != 0;
}

double Typeface::advance(char32_t character) const {
    int width = 0;
    stbtt_GetGlyphHMetrics(_font.get(), glyph(character), &width, nullptr);
    return width * _unit;
}

double Typeface::kerning(char32_t first, char32_t second) const {
    return stbtt_GetGlyphKernAdvance(_font.get(), glyph(first), glyph(second)) * _unit;
}

double Typeface::capHeight() const {
    int top = 0;
    stbtt_GetGlyphBox(_font.get(), glyph('H'), nullptr, nullptr, nullptr, &top);
    return top * _unit;
}

std::string Typeface::outline(char32_t character, double x, double y, double width, double height) const {
    const auto point = [&](int across, int up) {
        // Fonts count upwards and SVG downwards, hence the minus: 700 units up at 0.001 and a
        // height of 50 lie 35 above y.
        return toText(x + across * _unit * width) + ' ' + toText(y - up * _unit * height);
    };
    stbtt_vertex* vertices = nullptr;
    const int count = stbtt_GetGlyphShape(_font.get(), glyph(character), &vertices);
    std::string path;
    for (int i = 0; i < count; ++i) {
        const stbtt_vertex& vertex = vertices[i];
        // A move begins a new contour, so the one before is closed first; the last is closed at
        // the return. A character without contours, such as a space, gives an empty path.
        if (vertex.type == STBTT_vmove)
            path += i == 0 ? "M" : "ZM";
        else if (vertex.type == STBTT_vline)
            path += 'L';
        else if (vertex.type == STBTT_vcurve)
            path += 'Q' + point(vertex.cx, vertex.cy) + ' ';
        else
            path += 'C' + point(vertex.cx, vertex.cy) + ' ' + point(vertex.cx1, vertex.cy1) + ' ';
        path += point(vertex.x, vertex.y);
    }
    stbtt_FreeShape(_font.get(), vertices);
    return path.empty() ? path : path + 'Z';
}

} // namespace bake
