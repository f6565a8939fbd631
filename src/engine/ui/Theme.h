#pragma once

#include "engine/display/Painter.h"

#include <string>

namespace engine {

/// The look of the controls. Each takes Runtime::theme as it is when the control is made.
struct Theme {
    /// Stage pixels to one pixel of the controls' own measures, such as paddings and the height of a row.
    double scale = 1;
    std::string font;
    /// Selections, scroll bars and the frame of the input that has the focus.
    Color accent = WHITE;
    Color paper = WHITE;
    /// What is written on paper, and the rows of a list.
    Color ink = BLACK;
    /// Every other row of a list.
    Color inkShade = BLACK;
};

} // namespace engine
