#pragma once

#include "game/view/component/mission/overlay/OverlaySteps.h"

namespace game {

struct Outro;

/// The villain's complaint when a mission is won, and his gloating when it is lost.
class MissionOutros {
public:
    explicit MissionOutros(OverlaySteps& steps) : _steps(steps) {}

    void playWin(int levelID);
    void playLose(int levelID);

private:
    void play(const Outro& outro, void (*handOver)());

    OverlaySteps& _steps;
};

} // namespace game
