/*
 * Turns the words of an SVG tree into glyph outlines, in place. `outlineText` walks down from the
 * root with a default style, and at each element `TextStyle::within` strips the text attributes
 * and folds them into the style that the children inherit. At a `<text>` a `Typesetter` takes
 * over: it first collects letters at their natural pen positions and writes outlines only when a
 * line ends, because anchoring and `textLength` need the width of the whole line.
 */
#include "bake/Lettering.h"

#include "bake/Support.h"
#include "bake/Typeface.h"

#include <glib.h>

namespace bake {
namespace {

struct TextStyle {
    double size = 16;
    double spacing = 0;
    double anchor = 0; ///< The share of a line's width that lies left of its x.
    bool bold = false;
    bool centred = false; ///< Whether y is the middle of the capitals rather than their baseline.

    // Lengths in em scale with the size held here: "1.5em" at size 16 gives 24.
    double length(const std::string& text, const std::string& where) const {
        return text.ends_with("em") ? toNumber(text.substr(0, text.size() - 2), where) * size : toNumber(text, where);
    }

    /// The style inside `element`, which loses the attributes that outlines have no use for.
    TextStyle within(Element& element, const std::filesystem::path& file) const {
        TextStyle style = *this;
        element.take("font-family");
        // Here em means the inherited size, while the spacing below goes by the new one. With 16
        // inherited, a size of "2em" gives 32, and a spacing of "0.1em" then gives 3.2.
        if (const auto value = element.take("font-size"))
            style.size = length(*value, place(file, element.line));
        if (const auto value = element.take("letter-spacing"))
            style.spacing = style.length(*value, place(file, element.line));
        if (const auto value = element.take("text-anchor"))
            style.anchor = *value == "middle" ? 0.5 : *value == "end" ? 1 : 0;
        if (const auto value = element.take("font-weight"))
            style.bold = value->starts_with("bold") || std::atoi(value->c_str()) >= 600;
        if (const auto value = element.take("dominant-baseline"))
            style.centred = *value == "middle" || *value == "central";
        return style;
    }

    const Typeface& typeface() const { return Typeface::get(bold ? "Bold" : "Regular"); }
};

/// Sets one `<text>` with its `<tspan>`s.
class Typesetter {
public:
    Typesetter(const std::filesystem::path& file, int line) : _file(file), _where(place(file, line)) {}

    void outline(Element& text, const TextStyle& style) {
        if (const auto length = text.take("textLength"))
            _length = toNumber(*length, _where);
        _stretch = text.take("lengthAdjust") == "spacingAndGlyphs";
        set(text, style);
        finishLine();
    }

private:
    struct Letter {
        char32_t character;
        double x, y;
        TextStyle style;
        // The element that held the word, and that receives the outline. The children of a span
        // must not move in memory while letters wait in `_line`.
        Element* path;
    };

    void set(Element& span, const TextStyle& style) {
        // A new x closes the line so far, which is then anchored by itself; y, dx and dy only move
        // the pen.
        if (const auto x = span.take("x")) {
            finishLine();
            _x = style.length(*x, _where);
        }
        if (const auto y = span.take("y"))
            _y = style.length(*y, _where);
        _x += style.length(span.take("dx").value_or("0"), _where);
        _y += style.length(span.take("dy").value_or("0"), _where);
        span.name = "g";
        for (Element& child : span.children) {
            if (child.name.empty())
                setRun(child, style);
            else if (child.name == "tspan")
                set(child, style.within(child, _file));
            else
                throw Error(_where, "a <text> can hold only words and <tspan>, not <" + child.name + ">");
        }
    }

    void setRun(Element& run, const TextStyle& style) {
        // The loop below steps by lead bytes without checking, so malformed UTF-8 could carry it
        // past the end of the string.
        if (!g_utf8_validate(run.text.c_str(), -1, nullptr))
            throw Error(_where, "the text is not UTF-8");
        const Typeface& typeface = style.typeface();
        for (const char* at = run.text.c_str(); *at; at = g_utf8_next_char(at)) {
            const char32_t character = g_ascii_isspace(*at) ? U' ' : g_utf8_get_char(at);
            // An empty line counts as ending in a space, so leading blanks vanish, and several
            // blanks collapse into one even across spans.
            const char32_t previous = _line.empty() ? U' ' : _line.back().character;
            if (character == ' ' && previous == ' ')
                continue;
            if (!typeface.has(character))
                throw Error(_where, "the typeface lacks " + quote({at, g_utf8_next_char(at)}));
            if (!_line.empty())
                _x += typeface.kerning(previous, character) * style.size + style.spacing;
            _line.push_back({character, _x, _y, style, &run});
            _x += typeface.advance(character) * style.size;
        }
        // The waiting letters still point at this element, so it is overwritten where it stands.
        run = {.name = "path"};
    }

    void finishLine() {
        // A trailing blank must not count towards the width, or centred and right-aligned text
        // would sit too far left.
        if (!_line.empty() && _line.back().character == ' ') {
            _x = _line.back().x;
            _line.pop_back();
        }
        if (_line.empty())
            return;
        const double start = _line.front().x;
        const double natural = _x - start;
        const double width = _length.value_or(natural);
        const double stretch = _stretch ? width / natural : 1;
        // Without stretching, the missing width is shared out between the letters: a length of 100
        // for 5 letters that take 80 gives gaps of 5. With stretching, the letters fill the width
        // themselves and the gap comes to 0.
        const double gap = _line.size() > 1 ? (width - natural * stretch) / static_cast<double>(_line.size() - 1) : 0;
        // With an anchor of 0.5, a start of 100 and a width of 40, the left edge is at 80. The
        // first letter's style decides for the whole line.
        double left = start - width * _line.front().style.anchor;
        for (const auto& [character, x, y, style, path] : _line) {
            const Typeface& typeface = style.typeface();
            const double baseline = y + (style.centred ? typeface.capHeight() * style.size / 2 : 0);
            path->set("d", path->get("d") + typeface.outline(character, left + (x - start) * stretch, baseline,
                                                             style.size * stretch, style.size));
            left += gap;
        }
        _line.clear();
    }

    std::filesystem::path _file;
    std::string _where;
    std::optional<double> _length;
    bool _stretch = false;
    double _x = 0, _y = 0;
    std::vector<Letter> _line;
};

void outlineWithin(Element& element, const TextStyle& inherited, const std::filesystem::path& file) {
    const TextStyle style = inherited.within(element, file);
    if (element.name == "text") {
        Typesetter(file, element.line).outline(element, style);
        // A clip path can't hold a group, so plain words become one path.
        if (element.children.size() == 1 && element.children[0].name == "path") {
            element.name = "path";
            element.set("d", element.children[0].get("d"));
            element.children.clear();
        }
        return;
    }
    for (Element& child : element.children)
        outlineWithin(child, style, file);
}

} // namespace

void outlineText(Element& root, const std::filesystem::path& file) {
    outlineWithin(root, {}, file);
}

} // namespace bake
