#include "engine/text/TextField.h"

#include "engine/Runtime.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/Unicode.h"

namespace engine {
namespace {

using Line = std::u32string_view;

/// Where the pen stands at each character of the line, and last where it ends, in ems.
std::vector<double> penPositions(const BitmapFont& font, Line line) {
    std::vector<double> positions{0};
    for (std::size_t i = 0; i < line.size(); ++i)
        positions.push_back(positions.back() + font.advance(line[i]) +
                            (i + 1 < line.size() ? font.kerning(line[i], line[i + 1]) : 0));
    return positions;
}

/// How many characters fit `width` ems; at least one, so that wrapping always gets on.
std::size_t fitting(const BitmapFont& font, Line line, double width) {
    const std::vector<double> positions = penPositions(font, line);
    std::size_t count = 1;
    while (count < line.size() && positions[count + 1] <= width)
        ++count;
    return std::min(count, line.size());
}

/// Breaks at the last space that fits, and inside a word only if it fills a line on its own.
void wrap(const BitmapFont& font, Line paragraph, double width, std::vector<Line>& lines) {
    for (std::size_t count = fitting(font, paragraph, width); count < paragraph.size();
         count = fitting(font, paragraph, width)) {
        const std::size_t space = paragraph.rfind(U' ', count);
        const Line line = paragraph.substr(0, space == Line::npos || space == 0 ? count : space);
        lines.push_back(line.substr(0, line.find_last_not_of(U' ') + 1));
        const std::size_t next = paragraph.find_first_not_of(U' ', line.size());
        if (next == Line::npos)
            return;
        paragraph.remove_prefix(next);
    }
    lines.push_back(paragraph);
}

std::vector<Line> breakLines(const BitmapFont& font, Line text, double width, bool wraps) {
    if (!wraps)
        return {text.substr(0, fitting(font, text, width))};
    std::vector<Line> lines;
    for (std::size_t start = 0, end = 0; end != Line::npos; start = end + 1) {
        end = text.find(U'\n', start);
        wrap(font, text.substr(start, end - start), width, lines);
    }
    return lines;
}

/// The size of the letters that a text is drawn from: the nearest whole one, and none above the font's own.
int strikeSizeOf(const BitmapFont& font, double size) {
    return static_cast<int>(std::clamp(std::round(size), 1.0, font.size()));
}

/// The share of a line's spare room that lies to its left.
double shareOf(Align align) {
    return align == Align::Left ? 0 : align == Align::Center ? 0.5 : 1;
}

} // namespace

void TextField::makeAhead(const TextStyle& style) {
    // A missing font is reported by the first text that asks for it.
    BitmapFont* font = Runtime::current().fonts().find(style.font, style.bold);
    const BitmapFont::Strike* strike = font ? &font->strike(strikeSizeOf(*font, style.size)) : nullptr;
    // A size's letters all lie on one sheet.
    if (strike && !strike->empty())
        Runtime::current().sheets().add(*strike->begin()->second.texture.sheet);
}

TextField::TextField(double width, double height, std::string text, TextStyle style)
    : _box{0, 0, width, height}, _text(std::move(text)), _style(std::move(style)) {
    layOut();
}

void TextField::setText(std::string text) {
    if (text == _text)
        return;
    _text = std::move(text);
    layOut();
}

Rect TextField::textBounds() const {
    Rect bounds;
    for (const Letter& letter : _letters)
        bounds = bounds.united(letter.box);
    return bounds;
}

void TextField::paint(const Painter& painter) const {
    const Painter sharp = painter.snapped();
    for (const Letter& letter : _letters)
        sharp.draw(letter.texture, letter.box, _style.color);
}

void TextField::layOut() {
    _letters.clear();
    BitmapFont* font = Runtime::current().fonts().find(_style.font, _style.bold);
    if (!font)
        return Runtime::current().reportMissing(_style.font);

    std::u32string text;
    for (std::string_view rest = _text; !rest.empty();) {
        const char32_t character = takeCodePoint(rest);
        text += character == U'\n' && _style.wraps ? character : font->shownAs(character);
    }

    const double size = _style.size;
    const int strikeSize = strikeSizeOf(*font, size);
    const BitmapFont::Strike& strike = font->strike(strikeSize);
    const std::vector<Line> lines = breakLines(*font, text, _box.width / size, _style.wraps);
    const double lineHeight = font->lineHeight() * size;
    double baseline = (_box.height - lineHeight * static_cast<double>(lines.size())) / 2 + font->baseline() * size;
    for (const Line line : lines) {
        const std::vector<double> positions = penPositions(*font, line);
        const double left = (_box.width - positions.back() * size) * shareOf(_style.align);
        for (std::size_t i = 0; i < line.size(); ++i) {
            const Transform pen{size / strikeSize, size / strikeSize, std::round(left + positions[i] * size),
                                std::round(baseline)};
            if (const auto glyph = strike.find(line[i]); glyph != strike.end())
                _letters.push_back({glyph->second.texture, pen.apply(glyph->second.box)});
        }
        baseline += lineHeight;
    }
}

} // namespace engine
