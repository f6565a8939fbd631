#pragma once

#include "game/Prelude.h"

namespace game {

enum class Verdict {
    HardHit,
    Perfect,
    Miss,
    /// Let go too early or too late: the cannon unloads without a shot.
    Discharge,
};

/// The part of a boss's box that a lock must touch. `headsRight` is the boss's patrolSide.
Rect vulnerablePart(const Rect& bossBox, bool headsRight);
Verdict judgeShot(bool isOnTarget, Seconds stopwatch);

} // namespace game
