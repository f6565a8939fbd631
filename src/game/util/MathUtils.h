#pragma once

#include "game/Prelude.h"

namespace game {

class MathUtils {
public:
    /// Uniform from `min` up to `max`. Rounding makes the two ends half as likely as the numbers between them.
    static double randomRange(double min, double max, bool round = false);
    /// A target without extent stays as it is.
    static void scaleProportionalByWidth(DisplayObject& target, double width);
    static void scaleProportionalByHeight(DisplayObject& target, double height);
};

inline bool chance(double probability) {
    return MathUtils::randomRange(0, 1) < probability;
}

/// A whole number from `first` to `last`, the two ends half as often as the rest.
inline int randomRounded(int first, int last) {
    return static_cast<int>(MathUtils::randomRange(first, last, true));
}

} // namespace game
