#pragma once

#include "game/util/State.h"
#include "game/view/component/AUnit.h"

namespace game {

/// A pickup: it drifts down the screen, stops under a finger, and is collected when the finger lifts.
class AItem : public AUnit {
public:
    using ItemState = State<AItem>;

    static constexpr ItemState STATE_FLY{"STATE_FLY"};
    static constexpr ItemState STATE_TOUCH{"STATE_TOUCH"};

    /// Drifts to the right.
    bool flySide = false;

    ItemState state() const { return _state; }
    void setState(ItemState state) { _state = state; }
    void advanceTime() override;

protected:
    AItem(std::string_view kind, const Ref<Image>& picture);

    virtual void collect() { freeze(); }

private:
    void onPress(Touch& /*touch*/) override { setState(STATE_TOUCH); }
    void onRelease(Touch& /*touch*/) override { collect(); }
    void onCancel() override { setState(STATE_FLY); }

    ItemState _state;
};

} // namespace game
