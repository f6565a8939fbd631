#pragma once

#include "engine/display/DisplayObject.h"

#include <optional>
#include <vector>

namespace engine {

/// A container, which owns its children and draws them first to last.
///
/// Disposing or dropping a sprite only lets go of its children: one that is also owned elsewhere lives on.
class Sprite : public DisplayObject {
public:
    ~Sprite() override;

    /// Cuts drawing, touches and bounds; in the sprite's own coordinates.
    std::optional<Rect> clipRect;

    /// Puts `child` on top. One that is already here only moves up, without stage events.
    template <class T>
    Ref<T> addChild(Ref<T> child) {
        insert(child);
        return child;
    }
    void removeChild(DisplayObject& child);
    void removeChildren();
    const std::vector<Ref<DisplayObject>>& children() const { return _children; }

    /// Keeps the picture as it is now, whatever happens to the children, until unflatten().
    void flatten();
    void unflatten();

    void dispose() override;
    /// Hidden children count.
    Rect localBounds() const override;
    DisplayObject* hitTest(Point point) override;
    void paint(const Painter& painter) const override;

protected:
    void setOnStage(bool isOnStage) override;

private:
    struct Flattened {
        std::vector<DrawQuad> quads;
        std::vector<Ref<Sheet>> sheets;
    };

    void insert(const Ref<DisplayObject>& child);
    void unlist(const DisplayObject& child);
    void paintChildren(const Painter& painter) const;

    std::vector<Ref<DisplayObject>> _children;
    std::optional<Flattened> _flattened;
};

} // namespace engine
