/*
 * Builds the main menu once, in init: the frame, an optional link, the logo and a row of buttons.
 * Each button either switches the game's state or dispatches an event, so the menu keeps no state
 * beyond the container that holds the row.
 */
#include "game/view/widget/menu/MainMenu.h"

#include "game/control/events/ControlEvents.h"
#include "game/model/AssetsModel.h"
#include "game/model/SharedObjectModel.h"
#include "game/util/Layout.h"
#include "game/view/Game.h"

namespace game {
namespace {

void openSocialPage() {
    const std::string& address = Runtime::current().platform().settings.socialPageAddress;
    if (address.empty())
        device().toast("No address is set for the game's page");
    else
        device().openAddress(address);
}

} // namespace

void MainMenu::init() {
    AWidget::init();
    const Ref<Image> frame = own(addMenuFrame(*this));
    if (!SharedObjectModel::showWelcomeText())
        addLink(*frame);
    own(addMenuLogo(*this, *frame));

    own(addChild(_buttonsContainer));
    addButton("ButtonRanking", [] { model().game->setState(ModelLocator::STATE_RANKING); });
    addButton("ButtonPlay", [] { StartGameEvent().dispatch(); });
    addButton("ButtonProfile", [] { model().game->setState(ModelLocator::STATE_PROFILE); });
    // Must come after the last addButton, since the row's width grows with each one.
    centerOnScreen(*_buttonsContainer);
    complete();
}

void MainMenu::addLink(const Image& frame) {
    const Ref<Image> link = addPicture("ClickAds");
    centerHorizontally(*link);
    // Puts the picture's middle 15 scaled units above the frame's bottom edge: with a bottom of
    // 600, a height of 40 and a scale of 1, y is 565 and the middle 585.
    link->y = frame.bounds().bottom() - scaled(15) - link->height() / 2;
    onRelease(*link, this, openSocialPage);
}

void MainMenu::addButton(const std::string& key, std::function<void()> action) {
    const Ref<Image> button = own(assetsModel().guiAssetsDictionary.image(key));
    // The first button stays at x 0, so the row has gaps only between buttons. At widths of 200
    // and a scale of 1, they start at 0, 220 and 440.
    if (!_buttonsContainer->children().empty())
        button->x = _buttonsContainer->width() + scaled(20);
    onRelease(*_buttonsContainer->addChild(button), this, std::move(action));
}

} // namespace game
