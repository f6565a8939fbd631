#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/time/Juggler.h"

#include <optional>

namespace engine {

struct TweenValues {
    std::optional<double> x, y, width, height, alpha;
};

struct Tween {
    /// Only the values given here change.
    TweenValues to;
    Seconds duration{};
    Seconds delay{};
    Callback<> onComplete;
};

/// Moves `target` linearly from the values that it has when the delay runs out. Ends, uncompleted, with its target.
Pending startTween(Juggler& juggler, DisplayObject& target, Tween tween);

} // namespace engine
