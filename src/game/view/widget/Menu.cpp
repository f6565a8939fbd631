/*
 * Sets the interface theme once and then swaps the menu's screens. The old screen is disposed of
 * before the next one is made; a mission's state only removes it, and a state that is neither menu
 * nor mission changes nothing.
 */
#include "game/view/widget/Menu.h"

#include "game/util/Layout.h"
#include "game/view/widget/menu/MainMenu.h"
#include "game/view/widget/menu/Profile.h"
#include "game/view/widget/menu/Rankings.h"

namespace game {

Menu::Menu() {
    Runtime::current().theme = {.scale = model().scaleRatio,
                                .font = FONT_REGULAR,
                                .accent = CORAL,
                                .paper = 0xFBF3E0,
                                .ink = 0x293B4C,
                                .inkShade = 0x1B2835};
}

void Menu::setState(ScreenState state) {
    if (!ModelLocator::isMenu(state) && !ModelLocator::isMission(state))
        return;
    // Leaves _widget null, which is how it stays when a mission begins.
    if (const Ref<AWidget> previous = std::exchange(_widget, {}))
        previous->garbage();

    if (state == ModelLocator::STATE_PROFILE)
        _widget = addChild(make<Profile>());
    else if (state == ModelLocator::STATE_RANKING)
        _widget = addChild(make<Rankings>());
    else if (state == ModelLocator::STATE_MAIN_MENU)
        _widget = addChild(make<MainMenu>());
}

} // namespace game
