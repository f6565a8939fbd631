/*
 * Each public method picks the words and the handler for the back button, message() or
 * titledMessage() lays the text out, and messageBox() builds what lies under it: white backdrop,
 * frame, logo and button. The handler decides where the player goes next: it hides the overlay,
 * opens the main menu or moves the overlay on to the game's statistics. The welcome picture goes
 * without the box and puts its button straight on the card.
 */
#include "game/view/component/mission/overlay/PopUps.h"

#include "game/model/AssetsModel.h"
#include "game/util/Layout.h"
#include "game/view/Game.h"

namespace game {
namespace {

constexpr const char* CONNECTION_TITLE = "Connection error!";
constexpr const char* CONNECTION_BODY = "An error has occurred. Please check your Internet connection and try again.";

// The width comes already scaled from the caller, whereas the height is in design pixels and is
// scaled here.
Ref<TextField> makeText(const char* text, double width, double designHeight, bool isBold = false) {
    auto field = make<TextField>(width, scaled(designHeight), text, TextStyle{FONT_BOOK, fontSize(48), BLACK, isBold});
    centerOnScreen(*field);
    return field;
}

} // namespace

void PopUps::errorPopUp1() {
    message("Sorry, Player's name must have at least 3 letters or Numbers and no more than 30",
            &PopUps::onErrorBackButtonClick);
}

void PopUps::errorPopUp2() {
    message("Sorry, this Player's name already exists. Please, chose another one.", &PopUps::onErrorBackButtonClick);
}

void PopUps::errorPopUp3() {
    _steps.detachFrame();
    message("In order to join official ranking please set a PROFILE", &PopUps::onErrorPopUp3BackButtonClick);
}

void PopUps::errorPopUpIC() {
    titledMessage(CONNECTION_TITLE, CONNECTION_BODY, &PopUps::onErrorBackButtonClick);
}

void PopUps::errorPopUpICbackToRoot() {
    titledMessage(CONNECTION_TITLE, CONNECTION_BODY, &PopUps::onErrorBackToRootButtonClick);
}

void PopUps::infoPopUpScoreSaved() {
    _steps.detachFrame();
    titledMessage("CONGRATULATIONS!", "YOUR SCORE HAS BEEN SUCCESSFULLY ADDED TO OUR INTERNATIONAL RANKING. ",
                  &PopUps::onErrorBackToRootButtonClick);
}

void PopUps::infoPopUpWelcome() {
    _steps.backdrop().color = CORAL;
    const auto picture = _steps.card(assetsModel().guiAssetsDictionary.image("WelcomeSplash"));
    _steps.backButton("ButtonBackLight", *picture, [this] { onErrorBackToRootButtonClick(); });
}

double PopUps::messageBox(BackHandler onBack) {
    _steps.backdrop().color = WHITE;
    const auto frame = addMenuFrame(_steps.view());
    const auto logo = addMenuLogo(_steps.view(), *frame);
    // The handler is captured by value because the button calls it long after messageBox() has
    // returned.
    _steps.backButton("ButtonBack", *frame, [this, onBack] { (this->*onBack)(); });
    return logo->bounds().bottom();
}

void PopUps::message(const char* text, BackHandler onBack) {
    messageBox(onBack);
    _steps.text(_steps.overlay(), makeText(text, scaled(500), 300));
}

void PopUps::titledMessage(const char* title, const char* body, BackHandler onBack) {
    const double top = messageBox(onBack);
    for (const auto& field :
         {makeText(title, screenWidth(), 200, true), makeText(body, _steps.frame().width() - scaled(80), 500)}) {
        // Only the height from makeText()'s centring is replaced. Both fields hang from the logo's
        // lower edge, and as they are 200 and 500 design pixels high, the body's middle lies 150
        // below the title's.
        field->y = top;
        _steps.text(_steps.overlay(), field);
    }
}

void PopUps::onErrorBackButtonClick() {
    _steps.overlay().setState(SneakPeek::STATE_HIDE);
}

void PopUps::onErrorBackToRootButtonClick() {
    model().game->setState(ModelLocator::STATE_MAIN_MENU);
}

void PopUps::onErrorPopUp3BackButtonClick() {
    _steps.clear();
    _steps.overlay().setState(SneakPeek::STATE_GAME_STATS);
}

} // namespace game
