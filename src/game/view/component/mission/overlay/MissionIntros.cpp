/*
 * Plays the sounds, cards and talking face between loading and play for three missions. Each
 * sequence is a timeline of delayed steps and ends in startMission, which empties the content
 * layer before it hands over. The first mission is split into four steps, because later rounds
 * skip the talk and join at step 3.
 */
#include "game/view/component/mission/overlay/MissionIntros.h"

#include "game/model/GameModelLocator.h"
#include "game/model/SharedObjectModel.h"
#include "game/util/Layout.h"
#include "game/view/component/mission/AMission.h"

namespace game {

void MissionIntros::mission01IntroStep1() {
    // Later rounds keep their loading card, and the villain has nothing new to say.
    if (gameModel().loop != 1)
        return mission01IntroStep3();

    _steps.detachFrame();
    _steps.clear();
    _steps.talkClip("murkon-level-1-talk-1", 16);
    playSound(sharedSound("myslisz ze jestes taki dobry zaraz zobaczymy"));
    // The subtitle lies in the content layer, so the clear in step 2 takes it away together with
    // the face.
    _steps.text(_steps.view(), makeSubtitle("- You think You are so tough? Let us see!"));
    // All four delays count from now: the face talks until 2 seconds, rests for a quarter of a
    // second, talks again until 3.45, and then stays still until step 2 at 4.5.
    _steps.after(2s, [this] { _steps.stopClip(); });
    _steps.after(2.25s, [this] { _steps.playClip(); });
    _steps.after(3.45s, [this] { _steps.stopClip(); });
    _steps.after(4.5s, [this] { mission01IntroStep2(); });
}

void MissionIntros::mission01IntroStep2() {
    _steps.attachFrame();
    _steps.clear();
    _steps.card("Round1Level1");
    mission01IntroStep3();
}

void MissionIntros::mission01IntroStep3() {
    // Both ways into this step pass here, so the mission is told even when the talk was skipped.
    OverlaySteps::mission()->villainHasSpoken();
    playSound(levelSound("gasiennica"));
    _steps.after(1s, [] { playSound(sharedSound("level one")); });

    const bool showsTips = SharedObjectModel::showGameTip() && gameModel().loop == 1;
    if (showsTips) {
        _steps.after(3s, [this] { _steps.tip("Level1StartTip", "HM_UPDATE_TIPS"); });
        _steps.after(6s, [this] { _steps.tip("Level1StartTip2", "boss-tip"); });
    }
    // With tips, the opening card and the two tips get 3 seconds each; without them the card alone
    // gets 3.
    _steps.after(showsTips ? 9s : 3s, [this] { mission01IntroStep4(); });
}

void MissionIntros::mission01IntroStep4() {
    _steps.detachFrame();
    startMission();
}

void MissionIntros::mission02IntroStep1() {
    playSound(levelSound("intro level 2"));
    _steps.after(1s, [] { playSound(sharedSound("level two")); });
    _steps.after(4s, [this] { startMission(); });
}

void MissionIntros::mission03IntroStep1() {
    playSound(levelSound("intro level 3"));
    _steps.after(2s, [] { playSound(sharedSound("level 3")); });
    _steps.after(3s, [] { playSound(levelSound("intro level 3")); });
    _steps.after(4s, [this] { startMission(); });
}

void MissionIntros::startMission() {
    _steps.clear();
    OverlaySteps::mission()->startMission();
}

} // namespace game
