#pragma once

#include "engine/time/Juggler.h"

namespace engine {

/// Ticks once a period while its scheduler runs. A purge of the scheduler stops it; start() brings it back.
class Timer final : public Animatable {
public:
    /// A `repeatCount` of 0 ticks for ever.
    Timer(Juggler& juggler, Seconds period, int repeatCount = 0)
        : _home(&juggler), _period(toSteps(period)), _repeatCount(repeatCount) {}

    Callback<> onTick;
    /// Follows the last tick.
    Callback<> onComplete;

    void start();
    void stop() { leaveJuggler(); }
    /// Stops, and forgets the ticks so far and the part of the period that has run.
    void reset();
    void restart();

    /// How much of the current period has run.
    Seconds elapsed() const { return toSeconds(_steps); }

    void advanceTime() override;

private:
    bool isFinished() const { return _repeatCount > 0 && _ticks >= _repeatCount; }

    Handle<Juggler> _home;
    int _period;
    int _repeatCount;
    int _steps = 0;
    int _ticks = 0;
};

} // namespace engine
