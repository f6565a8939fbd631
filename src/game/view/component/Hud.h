#pragma once

#include "game/Prelude.h"

namespace game {

/// The HUD layer. Its widgets live for the whole run, and are its children while a game is on.
class Hud final : public Sprite {
public:
    Hud();

    void addWidgets();

private:
    void own(const Ref<DisplayObject>& widget, Point position);

    /// Bottom to top.
    std::vector<Ref<DisplayObject>> _widgets;
};

} // namespace game
