/*
 * Builds a unit from a view that ignores touches and a transparent quad that passes them to the
 * press, release and cancel hooks. freeze() and unfreeze() take it out of play and back, both
 * through setInPlay(), which keeps the flags in step.
 */
#include "game/view/component/AUnit.h"

#include "game/model/AssetsModel.h"

namespace game {

AUnit::AUnit(std::string_view kind) : _kind(kind), _serial(assetsModel().nextSerial()) {
    addChild(_view)->touchable = false;
    // Alpha hides the quad and `visible` is left alone, because the quad still has to take
    // touches.
    _touchArea->alpha = 0;
    _touchArea->onTouch = {this, [this](Touch& touch) {
                               if (touch.phase == TouchPhase::Began)
                                   onPress(touch);
                               else if (touch.phase == TouchPhase::Ended)
                                   onRelease(touch);
                               else if (touch.phase == TouchPhase::Cancelled)
                                   onCancel();
                           }};
    setInPlay(false);
}

void AUnit::freeze() {
    setInPlay(false);
    leaveJuggler();
    removeFromParent();
    moveTo({0, 0});
    flatten();
}

void AUnit::unfreeze() {
    setInPlay(true);
    unflatten();
}

void AUnit::setInPlay(bool isInPlay) {
    isPlaying = visible = touchable = _view->visible = isInPlay;
}

Rect AUnit::targetBox() const {
    const Point origin = localToGlobal({0, 0});
    const Rect size = bounds();
    return {origin.x, origin.y, size.width, size.height};
}

void AUnit::setHitBox(const Rect& box) {
    addChild(_touchArea)->moveTo({box.x, box.y});
    _touchArea->setWidth(box.width);
    _touchArea->setHeight(box.height);
}

void AUnit::setRelativeHitBox(const Rect& fractions) {
    // In a view of 200 by 100, the fractions 0.25, 0, 0.5, 1 give a box at 50, 0 that is 100 by
    // 100.
    setHitBox(Transform{_view->width(), _view->height()}.apply(fractions));
}

} // namespace game
