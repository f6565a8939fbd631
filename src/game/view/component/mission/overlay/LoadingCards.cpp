#include "game/view/component/mission/overlay/LoadingCards.h"

#include "game/model/AssetsModel.h"
#include "game/model/ModelLocator.h"
#include "game/view/component/mission/AMission.h"

namespace game {
namespace {

constexpr Seconds POLL = 2s;
/// Once the mission is ready, only the host's pictures hold the card, and it goes as soon as they are made.
constexpr Seconds SHEETS_POLL = toSeconds(1);

} // namespace

void LoadingCards::mission01PreinitializeStep1() {
    _steps.frame().visible = false;
    _steps.card(assetsModel().preinitializeAssetsDictionary.image("Loading22"));
    startLoading();
}

void LoadingCards::showCard(const std::string& key) {
    _steps.clear();
    _steps.card(key);
    startLoading();
}

void LoadingCards::startLoading() {
    OverlaySteps::interstitialChance();
    _steps.attachFrame();
    rootJuggler().delayCall(POLL, {&_steps.overlay(), [this] { checkForAssetsComplete(); }});
    OverlaySteps::mission()->prepareAsset();
}

void LoadingCards::checkForAssetsComplete() {
    const auto pollAgain = [this] { checkForAssetsComplete(); };
    if (!model().backgroundAssetsReady)
        return _steps.after(POLL, pollAgain);
    if (Runtime::current().sheets().isWaiting())
        return _steps.after(SHEETS_POLL, pollAgain);
    // The first poll comes even during a pause. The intro would then take the pause menu away and leave it paused.
    if (OverlaySteps::mission()->isPause())
        return _steps.after(0s, pollAgain);

    _steps.frame().visible = true;
    model().backgroundAssetsReady = false;
    OverlaySteps::mission()->initStartMission();
}

} // namespace game
