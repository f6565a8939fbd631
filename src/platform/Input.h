#pragma once

#include <string>

namespace platform {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// In stage pixels.
struct TouchInput {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    double x = 0;
    double y = 0;
};

struct TextEdit {
    enum class Kind { Insert, Backspace, ReplaceAll, Finish };

    Kind kind = Kind::Insert;
    /// UTF-8, for Insert and ReplaceAll.
    std::string text;
};

} // namespace platform
