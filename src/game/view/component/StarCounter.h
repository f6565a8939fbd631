#pragma once

#include "game/view/AView.h"

namespace game {

/// The five slots of the bonus stars.
class StarCounter final : public AView {
public:
    StarCounter();

    /// Lights the slot of the star that was just caught.
    void update();
    /// Darkens the highest lit slot.
    void removeStar();
    void reload();

private:
    struct Slot {
        Ref<Image> starBlack;
        Ref<Image> star;
    };

    void init() override;
    void light(int number, bool isLit);

    std::vector<Slot> _slots;
    int _litCount = 0;
};

} // namespace game
