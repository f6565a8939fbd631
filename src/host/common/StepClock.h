#pragma once

#include "engine/time/Time.h"

#include <optional>

namespace host {

/// Turns a display's frames, at whatever rate they come, into the game's steps.
class StepClock {
public:
    /// How many steps to run for a frame at `now`.
    int stepsDue(engine::Seconds now);
    /// From the last frame until a step is due.
    engine::Seconds untilNextStep() const;
    /// The time from here to the next frame doesn't count.
    void pause() { *this = {}; }

private:
    std::optional<engine::Seconds> _lastFrame;
    /// In steps; below zero after a step was taken a little early.
    double _owed = 0;
};

} // namespace host
