#include "engine/ui/ScrollContainer.h"

namespace engine {

void ScrollContainer::addItem(const Ref<DisplayObject>& item) {
    content().addChild(item);
    layOut();
}

void ScrollContainer::setOnStage(bool onStage) {
    Scroller::setOnStage(onStage);
    // Items that build themselves on reaching the stage have no size before this.
    if (onStage)
        layOut();
}

void ScrollContainer::layOut() {
    double left = 0;
    for (const Ref<DisplayObject>& item : content().children()) {
        const Rect box = item->bounds();
        item->moveTo({item->x + left - box.x, item->y - box.y});
        left += box.width + _gap;
    }
    setContentLength(left - _gap);
}

} // namespace engine
