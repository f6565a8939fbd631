#pragma once

#include "game/view/component/mission/overlay/OverlaySteps.h"

namespace game {

/// What shows while a mission loads.
class LoadingCards {
public:
    explicit LoadingCards(OverlaySteps& steps) : _steps(steps) {}

    /// A new game begins on the bare loading picture.
    void mission01PreinitializeStep1();
    void showCard(const std::string& key);

private:
    void startLoading();
    void checkForAssetsComplete();

    OverlaySteps& _steps;
};

} // namespace game
