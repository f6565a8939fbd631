/*
 * Moves a flying pickup down and sideways by scaled steps, and freezes it once it is below the
 * screen.
 */
#include "game/view/component/item/AItem.h"

#include "game/util/Layout.h"

namespace game {

AItem::AItem(std::string_view kind, const Ref<Image>& picture) : AUnit(kind) {
    view().addChild(picture);
    setRelativeHitBox({0, 0, 1, 1});
}

void AItem::advanceTime() {
    if (_state == STATE_FLY) {
        x += scaled(flySide ? 1.5 : -1.5);
        y += scaled(1);
    }
    // Checked in every state, so a held item is covered too.
    if (y > screenHeight())
        freeze();
}

} // namespace game
