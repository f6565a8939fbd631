#pragma once

#include "game/model/ModelLocator.h"
#include "game/view/AView.h"

namespace game {

class AMission;
class Hud;
class Intro;
class Menu;

/// The root of the display list, and the one switch between screens.
class Game final : public AView {
public:
    Game();

    /// Leaves the current screen for `state`, and records it in the model as the last step.
    void setState(ScreenState state);
    /// Starts loading the sounds that the menus and the missions share.
    void preloadBackgroundAssets();
    void onMobileBackButtonClick();
    /// Pauses the running mission under the pause menu.
    void pauseMission();
    void saveScoreAfterUserCreatedSuccess();

private:
    void init() override;
    void onComplete();
    void startGame(const GameEvent& event);

    void enterIntro();
    void enterMainMenu();
    void showMenu(ScreenState state);
    void enterMission(ScreenState state);
    void garbageMission();
    void garbageIntro();

    void showLoader();
    void pollLoader(Seconds delay);
    void checkLoaderComplete();
    void hideLoader();

    void onBackInMainMenu();
    void backPressedTimeout() { _isBackPressed = false; }

    // The layers, bottom to top.
    Ref<Sprite> _backgroundContainer = make<Sprite>();
    Ref<Sprite> _menuContainer = make<Sprite>();
    Ref<Sprite> _gameContainer = make<Sprite>();
    Ref<Hud> _gameGUIcontainer;
    Ref<Sprite> _introContainer = make<Sprite>();
    Ref<Sprite> _sneakPeekContainer = make<Sprite>();

    Ref<Menu> _menu;
    Ref<Background> _background;
    Ref<SneakPeek> _sneakPeek;
    Ref<Intro> _intro;
    Ref<AMission> _mission;

    Ref<Quad> _splashScreenBg;
    Ref<Image> _splashScreen;
    /// The loading screen's next poll.
    Pending _delay;
    bool _isBackPressed = false;
    /// The welcome pop-up has not had its one turn of this run.
    bool _afterIntro = true;
};

} // namespace game
