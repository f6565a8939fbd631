/*
 * Shows the showdown card with its sound, then calls the mission's showTime() after 3 seconds, or
 * after 9 on level 1 with tips on, as the two tips go up at 3 and 6.
 */
#include "game/view/component/mission/overlay/ShowdownIntro.h"

#include "game/model/SharedObjectModel.h"
#include "game/view/component/mission/AMission.h"

namespace game {

void ShowdownIntro::mission01ShowdownStep1() {
    _steps.fadeIn();
    _steps.card("Showdown");
    _steps.attachFrame();
    playSound(sharedSound("showdown"));

    const bool showsTips = SharedObjectModel::showShowdawnTip() && OverlaySteps::mission()->levelID == 1;
    if (showsTips) {
        _steps.after(3s, [this] { _steps.tip("ShowdownTip", "boss-tip"); });
        _steps.after(6s, [this] { _steps.tip("ShowdownTip2", "HM_UPDATE_TIPS"); });
    }
    _steps.after(showsTips ? 9s : 3s, [] { OverlaySteps::mission()->showTime(); });
}

} // namespace game
