/*
 * Counts steps up to the period, then ticks, until the repeat count is reached.
 */
#include "engine/time/Timer.h"

namespace engine {

void Timer::start() {
    if (_home && !isFinished())
        _home->add(*this);
}

void Timer::reset() {
    stop();
    _steps = 0;
    _ticks = 0;
}

void Timer::restart() {
    reset();
    start();
}

void Timer::advanceTime() {
    if (++_steps < _period)
        return;
    _steps = 0;
    ++_ticks;
    const bool isLast = isFinished();
    // Stopped before the callbacks, so that a restart() made in them holds.
    if (isLast)
        stop();
    onTick();
    if (isLast)
        onComplete();
}

} // namespace engine
