#pragma once

#include "game/view/component/mission/overlay/OverlaySteps.h"

namespace game {

/// What comes between a mission's loading card and its play.
class MissionIntros {
public:
    explicit MissionIntros(OverlaySteps& steps) : _steps(steps) {}

    void mission01IntroStep1();
    void mission02IntroStep1();
    void mission03IntroStep1();

private:
    void mission01IntroStep2();
    void mission01IntroStep3();
    void mission01IntroStep4();
    void startMission();

    OverlaySteps& _steps;
};

} // namespace game
