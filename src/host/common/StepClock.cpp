#include "host/common/StepClock.h"

namespace host {
namespace {

/// After a longer stall the game carries on from where it was, rather than racing to catch up.
constexpr double MOST_STEPS = 4;
/// How early, in steps, a step may be taken.
constexpr double EARLY = 0.25;
constexpr double WOBBLE = 0.75;

} // namespace

int StepClock::stepsDue(engine::Seconds now) {
    const double elapsed = _lastFrame ? (now - *_lastFrame).count() * engine::STEPS_PER_SECOND : 1;
    _lastFrame = now;
    _owed = std::min(_owed + std::max(elapsed, 0.0), MOST_STEPS);
    // Frames of a 60 Hz display never come exactly on time. Each gets one step until the debt is real, since frames
    // with none and with two would show as judder.
    const bool isSteady = std::abs(elapsed - 1) < EARLY && std::abs(_owed - 1) < WOBBLE;
    const double steps = isSteady ? 1 : std::max(0.0, std::floor(_owed + EARLY));
    _owed -= steps;
    return static_cast<int>(steps);
}

engine::Seconds StepClock::untilNextStep() const {
    return engine::Seconds(std::max(0.0, 1 - _owed) / engine::STEPS_PER_SECOND);
}

} // namespace host
