#pragma once

#include "engine/display/DisplayObject.h"

#include <string>
#include <vector>

namespace engine {

enum class Align { Left, Center, Right };

struct TextStyle {
    std::string font;
    double size = 12;
    Color color = WHITE;
    /// Takes the bold face of the font's family.
    bool bold = false;
    Align align = Align::Center;
    /// Without wrapping the text stays on one line, cut to the box.
    bool wraps = true;
};

/// UTF-8 text in a bitmap font, wrapped in a box and centred in it vertically.
class TextField : public DisplayObject {
public:
    TextField(double width, double height, std::string text, TextStyle style);

    /// Has the letters of a style made with the sheets that are made ahead, such as those that a loading screen waits
    /// for, rather than by the frame that first shows a text in it: a size's letters are made all at once.
    static void makeAhead(const TextStyle& style);

    const std::string& text() const { return _text; }
    void setText(std::string text);
    /// The box around the letters, in the field's own coordinates.
    Rect textBounds() const;

    Rect localBounds() const override { return _box; }
    void paint(const Painter& painter) const override;

private:
    struct Letter {
        Texture texture;
        Rect box;
    };

    void layOut();

    Rect _box;
    std::string _text;
    TextStyle _style;
    std::vector<Letter> _letters;
};

} // namespace engine
