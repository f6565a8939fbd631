/*
 * Builds the pause menu once and shows it on the overlay's content layer whenever the game is
 * paused. Its three buttons lead back into the mission, into a new game or out of the program, and
 * each leaves the menu in its own way.
 */
#include "game/view/component/mission/overlay/PauseMenu.h"

#include "game/util/Layout.h"
#include "game/view/Game.h"
#include "game/view/Main.h"

namespace game {

PauseMenu::PauseMenu(OverlaySteps& steps) : _steps(steps) {
    const AtlasMap& pictures = assetsModel().backgroundAssetsDictionary;
    _pauseView->addChild(makeScreenQuad(BLACK));
    const auto header = _pauseView->addChild(pictures.image("GamePaused"));
    centerHorizontally(*header);
    header->y = _steps.frame().y + scaled(40);

    const auto row = _pauseView->addChild(make<Sprite>());
    const auto addButton = [&](const char* key, void (PauseMenu::*action)()) {
        // Each button starts 40 design pixels after the row's present width. With buttons 100 wide
        // and a gap of 40, they stand at 0, 140 and 280.
        const double left = row->children().empty() ? 0 : row->width() + scaled(40);
        const auto button = row->addChild(pictures.image(key));
        button->x = left;
        onRelease(*button, &_steps.overlay(), [this, action] { (this->*action)(); });
    };
    addButton("ButtonContinue", &PauseMenu::onContinueButtonClick);
    addButton("ButtonNewGame", &PauseMenu::onPlayAgainButtonClick);
    addButton("ButtonQuit", &PauseMenu::onQuitGameButtonClick);
    // Centring needs the full width, so it waits until the last button is in.
    centerOnScreen(*row);
}

void PauseMenu::gamePaused() {
    _steps.view().addChild(_pauseView);
}

void PauseMenu::onContinueButtonClick() {
    // Only the menu is taken out; whatever else the content layer held stays for the resumed
    // sequence.
    _pauseView->removeFromParent();
    OverlaySteps::mission()->setState(AMission::STATE_RESUME);
}

void PauseMenu::onPlayAgainButtonClick() {
    // The pause may have caught a fade half-way, and nothing will finish it now.
    _steps.backdrop().alpha = 1;
    // The flag is raised before the game changes state, so it is already set when the first
    // mission begins.
    gameModel().isNewGame = true;
    _steps.overlay().setState(SneakPeek::STATE_HIDE);
    model().game->setState(ModelLocator::STATE_MISSION_01);
}

void PauseMenu::onQuitGameButtonClick() {
    _steps.clear();
    model().main->exit();
}

} // namespace game
