#pragma once

#include "game/view/component/mission/overlay/OverlaySteps.h"

namespace game {

class Stats;

/// The game-over card, and the statistics that follow it over the main menu.
class GameEndScreens {
public:
    explicit GameEndScreens(OverlaySteps& steps);

    void gameOver();
    void showGameStats();
    void onStatsBackButtonClick();

private:
    void gameOverStep2();

    OverlaySteps& _steps;
    Ref<Stats> _stats;
};

} // namespace game
