#include "game/model/ModelLocator.h"

#include "game/model/GameModelLocator.h"
#include "game/view/Game.h"
#include "game/view/component/Health.h"

namespace game {

void ModelLocator::calculateScaleRatio() {
    const Rect screen = appStage->area();
    scaleRatio = std::max(screen.width, screen.height) / GAME_ORG_WIDTH;
}

void ModelLocator::calculateLandscapeDimensions() {
    const Rect screen = appStage->area();
    landscapeWidth = static_cast<int>(std::max(screen.width, screen.height));
    landscapeHeight = static_cast<int>(std::min(screen.width, screen.height));
}

void ModelLocator::nextLevel(int which) {
    gameModel().healCount = 0;
    if (which == 1) {
        game->setState(STATE_MISSION_02);
    } else if (which == 2) {
        game->setState(STATE_MISSION_03);
    } else if (which == 3) {
        ++gameModel().loop;
        gameModel().health->reload();
        game->setState(STATE_MISSION_01);
    }
}

} // namespace game
