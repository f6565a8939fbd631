#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"
#include "engine/display/Painter.h"
#include "engine/input/Touch.h"
#include "engine/time/Animatable.h"

#include <string>

namespace engine {

class Sprite;

class DisplayObject : public Animatable {
public:
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    /// The point of the object, in its own coordinates, that stands at (x, y).
    Point pivot;
    /// A transparent object is still hit by touches; an invisible or untouchable one lets them pass.
    double alpha = 1;
    bool visible = true;
    bool touchable = true;
    std::string name;

    /// Hears every phase of the touches that began on this object or on one inside it.
    Callback<Touch&> onTouch;
    /// Hears the wheel over this object or one inside it, in notches; positive is down or right.
    Callback<double> onWheel;

    Sprite* parent() const { return _parent; }
    bool isOnStage() const { return _isOnStage; }
    /// The object goes on living if something else owns it.
    void removeFromParent();
    void dispose() override;

    void moveTo(Point position);
    Transform transform() const { return {scaleX, scaleY, x - pivot.x * scaleX, y - pivot.y * scaleY}; }
    Transform stageTransform() const;
    Point localToGlobal(Point point) const { return stageTransform().apply(point); }
    Point globalToLocal(Point point) const { return stageTransform().invert(point); }

    /// In the object's own coordinates.
    virtual Rect localBounds() const = 0;
    /// In the parent's coordinates.
    Rect bounds() const { return transform().apply(localBounds()); }
    Rect stageBounds() const { return stageTransform().apply(localBounds()); }
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    /// These scale the object, and keep it mirrored if it is. One without extent stays as it is.
    void setWidth(double width);
    void setHeight(double height);

    /// The topmost object that takes a touch at a point in this object's own coordinates.
    virtual DisplayObject* hitTest(Point point);
    virtual void paint(const Painter& painter) const = 0;

protected:
    /// These run inside the add or remove, for the object and then for everything in it. On removal the object
    /// has already left its parent.
    virtual void onAddedToStage() {}
    virtual void onRemovedFromStage() {}

    virtual void setOnStage(bool isOnStage);

private:
    friend class Sprite;

    Sprite* _parent = nullptr;
    bool _isOnStage = false;
};

} // namespace engine
