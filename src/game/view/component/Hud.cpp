/*
 * Makes and places the widgets once and holds them in a list of references, from which
 * addWidgets() puts them on the layer in order, later ones above earlier ones.
 */
#include "game/view/component/Hud.h"

#include "game/model/AssetsModel.h"
#include "game/util/Layout.h"
#include "game/view/component/Counters.h"
#include "game/view/component/Health.h"
#include "game/view/component/StarCounter.h"

namespace game {

Hud::Hud() {
    own(make<Health>(), {0, 0});
    own(make<Score>(), scaled({550, 0}));
    own(make<StarCounter>(), scaled({400, 11}));
    // The face comes from the assets model and is not made here.
    own(&assetsModel().getMurkonFace(), {screenWidth() - scaled(150), scaled(10)});
    own(make<BonusLevelEnemyCounter>(), scaled({750, 0}));
    own(make<MissileCounter>(), scaled({690, 0}));
}

void Hud::own(const Ref<DisplayObject>& widget, Point position) {
    widget->moveTo(position);
    _widgets.push_back(widget);
}

void Hud::addWidgets() {
    for (const Ref<DisplayObject>& widget : _widgets)
        addChild(widget);
}

} // namespace game
