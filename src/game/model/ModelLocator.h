#pragma once

#include "game/Prelude.h"
#include "game/events/GameEvent.h"
#include "game/util/Single.h"
#include "game/util/State.h"

namespace game {

class Background;
class FlagIcons;
class Game;
class Main;
class Profile;
class Rankings;
class SneakPeek;

using ScreenState = State<struct ScreenStateTag>;

/// The app-wide model: the screen's measures, the current screen, and the way to the long-lived views.
class ModelLocator : public Single<ModelLocator> {
public:
    static constexpr unsigned GAME_ORG_WIDTH = 1136;
    static constexpr unsigned GAME_ORG_HEIGHT = 640;

    static constexpr ScreenState STATE_PROFILE{"STATE_PROFILE"};
    static constexpr ScreenState STATE_MAIN_MENU{"STATE_MAIN_MENU"};
    static constexpr ScreenState STATE_MISSION_01{"STATE_MISSION_01"};
    static constexpr ScreenState STATE_MISSION_02{"STATE_MISSION_02"};
    static constexpr ScreenState STATE_MISSION_03{"STATE_MISSION_03"};
    static constexpr ScreenState STATE_INTRO{"STATE_INTRO"};
    static constexpr ScreenState STATE_LOADER{"STATE_LOADER"};
    static constexpr ScreenState STATE_GAME_OVER{"STATE_GAME_OVER"};
    static constexpr ScreenState STATE_RANKING{"STATE_RANKING"};

    static constexpr bool isMission(ScreenState screen) {
        return screen == STATE_MISSION_01 || screen == STATE_MISSION_02 || screen == STATE_MISSION_03;
    }
    static constexpr bool isMenu(ScreenState screen) {
        return screen == STATE_MAIN_MENU || screen == STATE_PROFILE || screen == STATE_RANKING;
    }

    Handle<Stage> appStage;
    Handle<Main> main;
    Handle<Game> game;
    Handle<Background> background;
    Handle<SneakPeek> sneakPeek;
    Handle<FlagIcons> flagIcons;
    Handle<Profile> profile;
    Handle<Rankings> ranking;

    /// A request of the profile screen is waiting for the ranking service; the back key does nothing meanwhile.
    bool isProcessing = false;
    /// Raised by a load when it is done, and lowered by the loading screen or card that was waiting for it.
    bool backgroundAssetsReady = false;
    /// Screen pixels per design pixel.
    double scaleRatio = 1;
    int landscapeWidth = 0;
    int landscapeHeight = 0;
    /// During a switch this still holds the screen that is being left.
    ScreenState state;
    /// Where the loading screen goes when it is done.
    ScreenState setToState;
    /// The chance of an interstitial at a loading card and at game over.
    double percentageAdmobChance = 0.7;

    Callback<const GameEvent&> onGameEvent;

    void calculateScaleRatio();
    void calculateLandscapeDimensions();
    double scaleValue(double value) const { return value * scaleRatio; }

    void startGame() const { onGameEvent({GameEvent::START_GAME}); }
    /// Goes on from the won mission `which`.
    void nextLevel(int which);
};

inline ModelLocator& model() {
    return ModelLocator::getInstance();
}

} // namespace game
