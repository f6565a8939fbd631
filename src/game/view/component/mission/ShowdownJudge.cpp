/*
 * Judges a showdown shot by plain arithmetic, keeping no state between calls.
 */
#include "game/view/component/mission/ShowdownJudge.h"

#include "game/view/component/mission/AMission.h"

namespace game {

// A box 540 wide gives a part 270 wide, starting 100 from its left edge when headsRight is true.
Rect vulnerablePart(const Rect& bossBox, bool headsRight) {
    const double width = bossBox.width / 2;
    return {bossBox.x + width / (headsRight ? 2.7 : 6.5), bossBox.y, width, bossBox.height};
}

Verdict judgeShot(bool isOnTarget, Seconds stopwatch) {
    // Time is tested before aim, so a shot outside the window is a Discharge even when on target.
    if (stopwatch < AMission::TARGETING_AREA_SUCCESS || stopwatch >= AMission::TARGETING_AREA_PERFECT_END)
        return Verdict::Discharge;
    if (!isOnTarget)
        return Verdict::Miss;
    return stopwatch < AMission::TARGETING_AREA_PERFECT_START ? Verdict::HardHit : Verdict::Perfect;
}

} // namespace game
