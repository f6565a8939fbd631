#pragma once

#include "game/model/ModelLocator.h"
#include "game/view/widget/AWidget.h"

namespace game {

/// The menu layer, which holds one menu screen at a time and none during a mission.
class Menu final : public AWidget {
public:
    Menu();

    /// A menu's state always builds a fresh screen, even the one that is showing.
    void setState(ScreenState state);
    void enable() { visible = touchable = true; }
    void disable() { visible = touchable = false; }

private:
    Ref<AWidget> _widget;
};

} // namespace game
