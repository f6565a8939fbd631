#pragma once

#include "game/view/component/mission/overlay/OverlaySteps.h"

namespace game {

/// The message boxes of the menus, and the welcome picture.
class PopUps {
public:
    explicit PopUps(OverlaySteps& steps) : _steps(steps) {}

    void errorPopUp1();
    void errorPopUp2();
    void errorPopUp3();
    void errorPopUpIC();
    void errorPopUpICbackToRoot();
    void infoPopUpScoreSaved();
    void infoPopUpWelcome();

private:
    using BackHandler = void (PopUps::*)();

    /// Builds the empty box, and gives the bottom edge of its logo.
    double messageBox(BackHandler onBack);
    void message(const char* text, BackHandler onBack);
    void titledMessage(const char* title, const char* body, BackHandler onBack);

    void onErrorBackButtonClick();
    void onErrorBackToRootButtonClick();
    void onErrorPopUp3BackButtonClick();

    OverlaySteps& _steps;
};

} // namespace game
