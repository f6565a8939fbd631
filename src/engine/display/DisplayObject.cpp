/*
 * Places an object in its parent's coordinates, chains those placements up to the root, and tells
 * the subclass hooks when the object enters or leaves the stage.
 */
#include "engine/display/DisplayObject.h"

#include "engine/display/Sprite.h"

namespace engine {

void DisplayObject::removeFromParent() {
    if (_parent)
        _parent->removeChild(*this);
}

void DisplayObject::dispose() {
    Animatable::dispose();
    removeFromParent();
}

void DisplayObject::moveTo(Point position) {
    x = position.x;
    y = position.y;
}

Transform DisplayObject::stageTransform() const {
    return _parent ? _parent->stageTransform() * transform() : transform();
}

void DisplayObject::setWidth(double width) {
    // An object 50 wide that is asked for 100 gets scale 2, or -2 if mirrored; zero extent would
    // divide by zero.
    if (const double own = localBounds().width; own > 0)
        scaleX = std::copysign(width / own, scaleX);
}

void DisplayObject::setHeight(double height) {
    if (const double own = localBounds().height; own > 0)
        scaleY = std::copysign(height / own, scaleY);
}

DisplayObject* DisplayObject::hitTest(Point point) {
    return localBounds().contains(point) ? this : nullptr;
}

void DisplayObject::setOnStage(bool isOnStage) {
    if (_isOnStage == isOnStage)
        return;
    // Set before the hook runs, which then already reads the new state.
    _isOnStage = isOnStage;
    if (isOnStage)
        onAddedToStage();
    else
        onRemovedFromStage();
}

} // namespace engine
