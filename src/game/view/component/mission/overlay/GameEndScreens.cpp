/*
 * Leads from a lost game to the main menu and shows the statistics there. gameOver holds its card
 * for 3 seconds, then gameOverStep2 sets the game's state and after it the overlay's, which
 * depends on whether a user exists. One Stats object serves every showing.
 */
#include "game/view/component/mission/overlay/GameEndScreens.h"

#include "game/model/AssetsModel.h"
#include "game/model/SharedObjectModel.h"
#include "game/view/Game.h"
#include "game/view/component/mission/Stats.h"

namespace game {

GameEndScreens::GameEndScreens(OverlaySteps& steps) : _steps(steps), _stats(make<Stats>()) {}

void GameEndScreens::gameOver() {
    OverlaySteps::interstitialChance();
    // Every game begins with mission 1, so its pictures are there whichever mission was lost.
    _steps.card(assetsModel().level01Assets.image("GameOver"));
    _steps.attachFrame();
    playSound(sharedSound("game over"));
    _steps.after(3s, [this] { gameOverStep2(); });
}

void GameEndScreens::gameOverStep2() {
    model().game->setState(ModelLocator::STATE_MAIN_MENU);
    _steps.overlay().setState(SharedObjectModel::userExists() ? SneakPeek::STATE_GAME_STATS
                                                              : SneakPeek::STATE_POP_UP_ERROR_3);
}

void GameEndScreens::showGameStats() {
    // The music is silenced, not stopped, so the way out must turn the volume up again, as
    // onStatsBackButtonClick does.
    assetsModel().musicChannel.setVolume(0);
    _steps.attachFrame();
    _steps.view().addChild(_stats);
    _steps.backButton("ButtonBack", _steps.frame(), [this] { onStatsBackButtonClick(); });
}

void GameEndScreens::onStatsBackButtonClick() {
    assetsModel().musicChannel.setVolume(1);
    // The same object is shown next time, so it is reset on leaving.
    _stats->reset();
    _steps.overlay().setState(SneakPeek::STATE_HIDE);
}

} // namespace game
