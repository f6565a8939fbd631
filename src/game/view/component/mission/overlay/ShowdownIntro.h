#pragma once

#include "game/view/component/mission/overlay/OverlaySteps.h"

namespace game {

/// The card that announces every mission's boss. Play goes on behind it.
class ShowdownIntro {
public:
    explicit ShowdownIntro(OverlaySteps& steps) : _steps(steps) {}

    void mission01ShowdownStep1();

private:
    OverlaySteps& _steps;
};

} // namespace game
