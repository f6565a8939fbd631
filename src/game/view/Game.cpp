/*
 * Switches the game between its loading screen, intro, menus and missions. init() loads the
 * startup assets behind the loading screen, and onComplete() then stacks the layers and names the
 * intro as the next state. A poll on the root scheduler waits for the model's
 * backgroundAssetsReady, takes the loading screen away and passes the model's setToState to
 * setState(). From there setState() picks the method that enters the new screen, and entering the
 * main menu or a mission also tears down what an earlier screen left behind.
 */
#include "game/view/Game.h"

#include "game/model/SharedObjectModel.h"
#include "game/util/Layout.h"
#include "game/util/Sounds.h"
#include "game/view/Main.h"
#include "game/view/component/Hud.h"
#include "game/view/component/mission/SneakPeek.h"
#include "game/view/component/mission/mission01/Mission01.h"
#include "game/view/component/mission/mission02/Mission02.h"
#include "game/view/component/mission/mission03/Mission03.h"
#include "game/view/widget/Background.h"
#include "game/view/widget/Intro.h"
#include "game/view/widget/Menu.h"

namespace game {
namespace {

constexpr Seconds LOADER_POLL = 0.5s;
/// Once the load is in, only the host's pictures hold the loading screen, and it goes as soon as they are made.
constexpr Seconds SHEETS_POLL = toSeconds(1);
constexpr Seconds SECOND_BACK_PRESS_WINDOW = 2.7s;

Ref<AMission> makeMission(ScreenState state) {
    if (state == ModelLocator::STATE_MISSION_01)
        return make<Mission01>();
    if (state == ModelLocator::STATE_MISSION_02)
        return make<Mission02>();
    // Whatever is not mission 1 or 2 becomes mission 3, so the caller must have checked the state
    // with isMission(), as setState() does.
    return make<Mission03>();
}

MurkonFace::FaceState faceOf(const AMission& mission) {
    constexpr std::array FACES{MurkonFace::STATE_MISSION01, MurkonFace::STATE_MISSION02, MurkonFace::STATE_MISSION03};
    // Level numbers start at 1, so mission 2 reads index 1. An id outside 1 to 3 makes at() throw.
    return FACES.at(mission.levelID - 1);
}

} // namespace

Game::Game()
    : _gameGUIcontainer(make<Hud>()), _menu(make<Menu>()), _background(make<Background>()),
      _sneakPeek(make<SneakPeek>()), _intro(make<Intro>()) {
    model().game = this;
    assetsModel().preinitializeAssets();
    _intro->prepare();
    AssetsModel::initializeFontTexture();
}

void Game::init() {
    showLoader();
    const auto manager = assetsModel().aManager = make<AssetManager>(AssetsModel::scaleFactor());
    // Where the host decodes pictures away from its frames, the logo's wait for the scene before it; elsewhere they
    // are made as they load, like the rest, behind this loading screen.
    if (Runtime::current().sheets().arePicturesMadeAside())
        manager->makeWhenClaimed({Intro::LOGO});
    manager->enqueue("texturesinitialize/{0}x");
    manager->enqueue("sounds");
    // Calls with a ratio below 1 only report progress and are ignored; the layers are built once
    // the whole queue is in.
    manager->loadQueue({this, [this](double ratio) {
                            if (ratio == 1)
                                onComplete();
                        }});
}

void Game::onComplete() {
    // The constructor has made this call once already, before the startup textures were loaded.
    _intro->prepare();
    AssetsModel& assets = assetsModel();
    assets.prepareGUIassets();
    assets.prepareBackgroundAssets();
    assets.initializeCountriesList();
    assets.initializeStarPool(2);
    assets.getHealthPack();
    assets.getMissilePack();

    model().onGameEvent = {this, [this](const GameEvent& event) { startGame(event); }};
    model().sneakPeek = _sneakPeek;

    // The layers are stacked in the order of these calls, so the pop-ups of _sneakPeek lie above
    // the menus, the mission and the HUD. The intro's layer stays empty until enterIntro() fills
    // it.
    addChild(_backgroundContainer)->addChild(_background);
    addChild(_menuContainer)->addChild(_menu);
    addChild(_gameContainer);
    addChild(_gameGUIcontainer);
    addChild(_introContainer);
    addChild(_sneakPeekContainer)->addChild(_sneakPeek);

    // The poll that showLoader() started finds the flag set below, clears it and enters the state
    // named here.
    model().setToState = ModelLocator::STATE_INTRO;
    model().backgroundAssetsReady = true;
}

void Game::preloadBackgroundAssets() {
    const auto manager = assetsModel().aManagerHelper = make<AssetManager>(AssetsModel::scaleFactor());
    manager->enqueue("backgrounds");
    // The menus show nothing before the main menu, and their pictures are made behind the loading screen that comes
    // before it, when the intro has let go of its own.
    assetsModel().makeMenuPicturesAhead();
    manager->loadQueue({this, [this](double ratio) {
                            if (ratio < 1)
                                return;
                            model().backgroundAssetsReady = true;
                            // If the loading screen is already waiting, the check runs at once and
                            // not at the next poll, which may be half a second away. When it
                            // succeeds, hideLoader() purges the poll that is still pending.
                            if (_delay)
                                checkLoaderComplete();
                        }});
}

void Game::startGame(const GameEvent& event) {
    if (event.type == GameEvent::START_GAME)
        setState(ModelLocator::STATE_MISSION_01);
}

void Game::setState(ScreenState state) {
    if (state == ModelLocator::STATE_LOADER) {
        showLoader();
    } else if (state == ModelLocator::STATE_INTRO) {
        enterIntro();
    } else if (state == ModelLocator::STATE_MAIN_MENU) {
        // This case stands before the general one for menus, which changes just the background and
        // the menu and would leave an old mission or the intro in place.
        enterMainMenu();
    } else if (ModelLocator::isMenu(state)) {
        showMenu(state);
    } else if (ModelLocator::isMission(state)) {
        enterMission(state);
    } else if (state == ModelLocator::STATE_GAME_OVER) {
        // The main menu follows the card.
        assetsModel().claimMenuPictures();
        gameModel().murkonFace->setState(MurkonFace::STATE_GAME_OVER);
        // The mission is told that it is over but stays in _mission. enterMainMenu() or
        // enterMission() drops it later.
        _mission->setState(AMission::STATE_GAME_OVER);
        _sneakPeek->setState(SneakPeek::STATE_GAME_OVER);
    }
    // While the branches above run, the model still names the screen that is being left.
    model().state = state;
}

void Game::enterIntro() {
    _background->setState(ModelLocator::STATE_INTRO);
    _introContainer->addChild(_intro);
    _sneakPeek->setState(SneakPeek::STATE_HIDE);
}

void Game::enterMainMenu() {
    model().main->offerInterstitial();
    // There is a mission here only when the player comes out of a game. From the intro or another
    // menu there is nothing to clear away.
    if (_mission) {
        gameModel().reset();
        // Delayed calls go before the mission does, so that none of them can fire for a mission
        // that has been torn down.
        rootJuggler().purge();
        garbageMission();
        _gameGUIcontainer->removeChildren();
        assetsModel().claimMenuPictures();
        assetsModel().releaseMissionPictures();
    }
    // This happens on the first visit only, since garbageIntro() leaves _intro empty.
    if (_intro)
        garbageIntro();

    showMenu(ModelLocator::STATE_MAIN_MENU);
    _menu->enable();
    _sneakPeek->setState(SneakPeek::STATE_HIDE);
    // The turn is used up only when the text is really shown, so a refusal leaves it open for the
    // next visit. The pop-up has to follow STATE_HIDE above, which would otherwise replace it.
    if (_afterIntro && SharedObjectModel::showWelcomeText()) {
        _sneakPeek->setState(SneakPeek::STATE_POP_UP_WELCOME);
        _afterIntro = false;
    }
}

void Game::showMenu(ScreenState state) {
    _background->setState(state);
    _menu->setState(state);
}

void Game::enterMission(ScreenState state) {
    rootJuggler().purge();
    stopAllSounds();
    if (_mission) {
        // The flag is read and cleared in one step, so one request for a new game resets the model
        // once. Without an old mission the flag is not touched.
        if (std::exchange(gameModel().isNewGame, false))
            gameModel().resetAfterNewGame();
        garbageMission();
    }
    _menu->setState(state);
    _background->setState(state);
    _menu->disable();

    _mission = _gameContainer->addChild(makeMission(state));
    // Once the mission has claimed what it shows of them.
    assetsModel().releaseMenuPictures();
    // enterMainMenu() empties the HUD after a game, so the widgets are added again where a game
    // begins, in mission 1 of loop 1. Later missions and loops skip this.
    if (state == ModelLocator::STATE_MISSION_01 && gameModel().loop == 1) {
        _gameGUIcontainer->addWidgets();
        gameModel().resetAfterNewGame();
    }
    gameModel().murkonFace->updateCircularProgress(0);
    gameModel().murkonFace->setState(faceOf(*_mission));
    // From here on the play scheduler drives the mission, until garbageMission() purges that
    // scheduler.
    AMission::JUGGLER->add(*_mission);
}

void Game::garbageMission() {
    AMission::JUGGLER->purge();
    // _mission is already null while garbage() runs, and the temporary keeps the mission alive
    // until the call returns.
    std::exchange(_mission, {})->garbage();
}

void Game::garbageIntro() {
    std::exchange(assetsModel().aManager, {})->purge();
    assetsModel().purgeIntroAtlases();
    std::exchange(_intro, {})->garbage();
    // This silences whatever is playing, so it has to come before the next screen starts sounds of
    // its own.
    stopAllSounds();
}

void Game::showLoader() {
    // Touches stay off for the whole game until hideLoader() turns them on again.
    touchable = false;
    stopAllSounds();
    // onComplete() is what gives _introContainer a parent, so having none marks the startup load.
    // That one gets a white background, later ones a black one.
    const bool isFirstLoad = !_introContainer->parent();
    _splashScreenBg = addChild(makeScreenQuad(isFirstLoad ? WHITE : BLACK));
    _splashScreen = addChild(assetsModel().preinitializeAssetsDictionary.image("SplashScreenLoading"));
    centerOnScreen(*_splashScreen);
    pollLoader(LOADER_POLL);
}

void Game::pollLoader(Seconds delay) {
    _delay = rootJuggler().delayCall(delay, {this, [this] { checkLoaderComplete(); }});
}

void Game::checkLoaderComplete() {
    if (!model().backgroundAssetsReady)
        return pollLoader(LOADER_POLL);
    if (Runtime::current().sheets().isWaiting())
        return pollLoader(SHEETS_POLL);
    // The flag is used up here, so the next loading screen waits until a load sets it again.
    model().backgroundAssetsReady = false;
    // The loader goes before the new screen comes, because hideLoader() purges the root scheduler
    // and would take with it the calls that the new screen had just delayed there.
    hideLoader();
    setState(model().setToState);
    model().setToState = {};
}

void Game::hideLoader() {
    touchable = true;
    std::exchange(_splashScreen, {})->dispose();
    std::exchange(_splashScreenBg, {})->dispose();
    rootJuggler().purge();
}

void Game::onMobileBackButtonClick() {
    if (model().isProcessing)
        return;
    const ScreenState state = model().state;
    // A mission is paused, not left. The main menu is tested ahead of the other menus, because it
    // is where the key can end the program and the others just lead back to it.
    if (ModelLocator::isMission(state))
        pauseMission();
    else if (state == ModelLocator::STATE_MAIN_MENU)
        onBackInMainMenu();
    else if (ModelLocator::isMenu(state))
        setState(ModelLocator::STATE_MAIN_MENU);
}

void Game::onBackInMainMenu() {
    // An open pop-up takes the press for itself, and only a bare main menu counts presses towards
    // quitting. After a first press at 0 s, a second at 2 s exits, while one at 3 s falls outside
    // the 2.7 s window and shows the hint again.
    if (_sneakPeek->state == SneakPeek::STATE_GAME_STATS) {
        _sneakPeek->closeGameStats();
    } else if (_sneakPeek->state != SneakPeek::STATE_HIDE) {
        _sneakPeek->setState(SneakPeek::STATE_HIDE);
    } else if (_isBackPressed) {
        model().main->exit();
    } else {
        device().toast("Press again to quit");
        _isBackPressed = true;
        // Not on the root scheduler: starting a game purges that, and the window would stay open for ever.
        Runtime::current().steadyJuggler().delayCall(SECOND_BACK_PRESS_WINDOW,
                                                     {this, [this] { backPressedTimeout(); }});
    }
}

void Game::pauseMission() {
    _mission->setState(AMission::STATE_PAUSE);
    _sneakPeek->setState(SneakPeek::STATE_GAME_PAUSED);
}

void Game::saveScoreAfterUserCreatedSuccess() {
    GameModelLocator::submitBestScore(true);
}

} // namespace game
