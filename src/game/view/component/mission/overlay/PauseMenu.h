#pragma once

#include "game/view/component/mission/overlay/OverlaySteps.h"

namespace game {

/// Continue, New Game and Quit, over whatever the overlay was showing.
class PauseMenu {
public:
    explicit PauseMenu(OverlaySteps& steps);

    void gamePaused();
    /// Continue, without the touch.
    void continueAfterAdmobClosed() { onContinueButtonClick(); }

private:
    void onContinueButtonClick();
    void onPlayAgainButtonClick();
    void onQuitGameButtonClick();

    OverlaySteps& _steps;
    Ref<Sprite> _pauseView = make<Sprite>();
};

} // namespace game
