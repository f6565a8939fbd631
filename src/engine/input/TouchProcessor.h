#pragma once

#include "engine/display/Stage.h"
#include "engine/input/Touch.h"

#include <vector>

namespace engine {

/// Delivers each touch, for its whole life, to the object on which it began, and then to that object's ancestors.
///
/// If the object can no longer be touched at the release (it, or something around it, is hidden, untouchable or
/// off the stage), it hears Cancelled instead of Ended: it can let go, but doesn't act.
class TouchProcessor {
public:
    explicit TouchProcessor(Stage& stage) : _stage(stage) {}

    void process(const platform::TouchInput& input);
    void cancelAll();
    void wheel(Point position, double notches);

private:
    struct Press {
        Ref<Touch> touch;
        Handle<DisplayObject> target;
    };

    static void deliver(const Press& press);

    Stage& _stage;
    std::vector<Press> _presses;
};

} // namespace engine
