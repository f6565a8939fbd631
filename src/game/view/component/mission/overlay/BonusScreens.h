#pragma once

#include "game/view/component/mission/overlay/OverlaySteps.h"

namespace game {

/// The card before a bonus level, and the summary after it.
class BonusScreens {
public:
    explicit BonusScreens(OverlaySteps& steps) : _steps(steps) {}

    /// The summary's count of the targets that were hit.
    static TextStyle countStyle();

    void bonusLevelStep1();
    /// Only shows the result: the model has counted it.
    void bonusLevelSummaryStep1();

private:
    void addLabel(const std::string& key, double offset);
    void addCount(int targetsHit);

    OverlaySteps& _steps;
};

} // namespace game
