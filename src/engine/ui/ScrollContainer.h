#pragma once

#include "engine/ui/Scroller.h"

namespace engine {

/// A row of items that scrolls horizontally. They stand side by side by their bounds, along the top edge.
class ScrollContainer final : public Scroller {
public:
    ScrollContainer(double width, double height, double gap) : Scroller(Axis::Horizontal, width, height), _gap(gap) {}

    void addItem(const Ref<DisplayObject>& item);

private:
    void setOnStage(bool isOnStage) override;
    void layOut();

    double _gap;
};

} // namespace engine
