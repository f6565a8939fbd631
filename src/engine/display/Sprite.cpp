/*
 * Keeps an ordered list of owned children, each with a bare pointer back to its parent, and
 * answers bounds, touches and painting by walking it. Painting runs forwards and hit tests
 * backwards, so the child drawn last is tried first. List and parent pointer change together
 * before the stage hooks run, so a hook finds the tree consistent.
 */
#include "engine/display/Sprite.h"

namespace engine {

Sprite::~Sprite() {
    // A sprite that is being destroyed is off the stage, or is the stage at the very end: no events are due.
    for (const Ref<DisplayObject>& child : _children)
        child->_parent = nullptr;
}

void Sprite::insert(const Ref<DisplayObject>& child) {
    if (child->_parent == this)
        unlist(*child);
    else
        child->removeFromParent();
    _children.push_back(child);
    child->_parent = this;
    child->setOnStage(isOnStage());
}

void Sprite::unlist(const DisplayObject& child) {
    std::erase_if(_children, [&](const Ref<DisplayObject>& other) { return other.get() == &child; });
}

void Sprite::removeChild(DisplayObject& child) {
    if (child._parent != this)
        return;
    // The list may own the last reference, and the child's hooks are still to run.
    const Ref<DisplayObject> keep = &child;
    unlist(child);
    child._parent = nullptr;
    child.setOnStage(false);
}

void Sprite::removeChildren() {
    while (!_children.empty())
        removeChild(*_children.back());
}

void Sprite::setOnStage(bool onStage) {
    if (isOnStage() == onStage)
        return;
    DisplayObject::setOnStage(onStage);
    // A copy, since the handlers may add and remove.
    for (const Ref<DisplayObject>& child : std::vector(_children)) {
        // An earlier handler may have moved this child away, or taken this sprite off the stage
        // again, so both are asked afresh.
        if (child->_parent == this)
            child->setOnStage(isOnStage());
    }
}

void Sprite::dispose() {
    // Leaving the parent may drop the last outside reference while the children are still to be
    // let go.
    const Ref<Sprite> keep = this;
    DisplayObject::dispose();
    removeChildren();
}

void Sprite::flatten() {
    constexpr Rect EVERYWHERE{-1e6, -1e6, 2e6, 2e6};
    Flattened& flattened = _flattened.emplace();
    // Recorded in the sprite's own coordinates, without its clip, so paint() can still move, fade
    // and clip the result.
    paintChildren(Painter(flattened.quads, EVERYWHERE));
    // The quads hold bare sheet pointers; these references keep the sheets alive as long as the
    // recording.
    for (const DrawQuad& quad : flattened.quads)
        flattened.sheets.emplace_back(quad.sheet);
}

void Sprite::unflatten() {
    _flattened.reset();
}

Rect Sprite::localBounds() const {
    Rect all;
    for (const Ref<DisplayObject>& child : _children)
        all = all.united(child->bounds());
    return clipRect ? all.intersection(*clipRect) : all;
}

DisplayObject* Sprite::hitTest(Point point) {
    if (clipRect && !clipRect->contains(point))
        return nullptr;
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
        DisplayObject& object = **child;
        // A zero scale has no inverse, so the point can't be brought into such a child.
        if (!object.visible || !object.touchable || object.scaleX == 0 || object.scaleY == 0)
            continue;
        if (DisplayObject* hit = object.hitTest(object.transform().invert(point)))
            return hit;
    }
    return nullptr;
}

void Sprite::paint(const Painter& painter) const {
    const Painter inside = clipRect ? painter.clipped(*clipRect) : painter;
    if (!_flattened)
        return paintChildren(inside);
    for (const DrawQuad& quad : _flattened->quads)
        inside.draw(quad);
}

void Sprite::paintChildren(const Painter& painter) const {
    for (const Ref<DisplayObject>& child : _children) {
        if (child->visible && child->alpha > 0)
            child->paint(painter.nested(child->transform(), child->alpha));
    }
}

} // namespace engine
