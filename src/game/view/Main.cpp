/*
 * Connects the game to its host: init() prepares the model, puts the Game on the stage and starts
 * the runtime, and later calls bring in the back key, activation and adverts. suspend() and
 * onActivate() form a pair that stops and restarts the runtime. Advert events use the same pair,
 * so a full-screen advert pauses a mission just as leaving the application does.
 */
#include "game/view/Main.h"

#include "game/util/Sounds.h"
#include "game/view/Game.h"
#include "game/view/component/mission/SneakPeek.h"
#include "game/view/widget/Background.h"

namespace game {

using platform::AdvertEvent;

Main::~Main() {
    // The views go first, while the models that they call on their way out are still here.
    _runtime.stop();
    _runtime.stage().removeChildren();
    _runtime.juggler().purge();
}

void Main::init() {
    GameModelLocator::submitBestScore(false);
    GameModelLocator::submitFlagChange();
    _model.appStage = &_runtime.stage();
    _model.main = this;
    // The measures have to be ready before the Game is made and staged below, since that already
    // builds and sizes views.
    _model.calculateScaleRatio();
    _model.calculateLandscapeDimensions();

    _runtime.stage().color = SKY;
    _runtime.stage().addChild(make<Game>());
    _runtime.start();

    if (_adverts.isSupported())
        startAdverts();
    else
        device().debug("admob is not supported");
}

void Main::onBackKey() {
    if (_model.game)
        _model.game->onMobileBackButtonClick();
}

void Main::suspend() {
    stopAllSounds();
    if (ModelLocator::isMission(_model.state))
        _model.game->pauseMission();
    _runtime.stop();
}

void Main::onActivate() {
    // A runtime that is already running is left alone, so a second activation, such as the host's
    // own after a dismissed advert, does not start the music again.
    if (_runtime.isStarted() || !_model.game)
        return;
    _runtime.start();
    // suspend() stopped all sounds, so a menu needs its music started afresh. A mission comes back
    // paused and gets none here.
    if (ModelLocator::isMenu(_model.state)) {
        Background::startMusic();
        // The music has to run silently while the game statistics are open, so the fresh channel
        // is muted.
        if (_model.sneakPeek->state == SneakPeek::STATE_GAME_STATS)
            _assetsModel.musicChannel.setVolume(0);
    }
}

void Main::exit() {
    stopAllSounds();
    _runtime.stop();
    device().exit();
}

void Main::startAdverts() {
    const Callback<AdvertEvent, const std::string&> listener{
        this, [this](AdvertEvent event, const std::string& reason) { onAdvertEvent(event, reason); }};
    _adverts.start(_runtime.platform().settings.bannerAdUnit, listener);
    _adverts.showBanner();
    requestInterstitial();
}

void Main::onAdvertEvent(AdvertEvent event, const std::string& reason) {
    switch (event) {
    case AdvertEvent::Received:
        device().debug("advert received");
        break;
    case AdvertEvent::FailedToReceive:
        device().debug("no advert received: " + reason);
        break;
    case AdvertEvent::ScreenPresented:
    case AdvertEvent::LeaveApplication:
        suspend();
        break;
    case AdvertEvent::ScreenDismissed:
        // An interstitial can be shown once, so the next one is requested as soon as this one
        // closes.
        requestInterstitial();
        // The state is tested first, so currentMission is read only during a mission.
        if (ModelLocator::isMission(_model.state) && _gameModel.currentMission->isPause())
            _model.sneakPeek->setState(SneakPeek::STATE_CONTINUE_AFTER_ADMOB_CLOSED);
        // Not every platform follows a dismissal with an activation.
        onActivate();
        break;
    }
}

void Main::offerInterstitial() {
    if (!_adverts.isSupported())
        return;
    if (_adverts.isInterstitialReady())
        _adverts.showInterstitial();
    else
        requestInterstitial();
}

void Main::requestInterstitial() {
    _adverts.loadInterstitial(_runtime.platform().settings.interstitialAdUnit);
}

void Main::setBannerVisible(bool visible) {
    try {
        _adverts.setBannerVisible(visible);
    } catch (const platform::AdvertError&) {
        // There is no banner, so there is nothing to show or hide.
    }
}

} // namespace game
