#pragma once

#include "engine/ui/ScrollContainer.h"
#include "game/util/State.h"
#include "game/view/widget/AWidget.h"
#include "game/view/widget/menu/Flag.h"

namespace game {

/// The strip of flags that a player chooses theirs from. Only one exists at a time.
class FlagIcons final : public AWidget {
public:
    using StripState = State<FlagIcons>;
    /// Fills the strip, and selects the flag of the device's language if there is one.
    static constexpr StripState STATE_EDIT{"STATE_EDIT"};

    FlagIcons();

    bool isSelected = false;
    std::optional<CountryVO> currentSelectedVO;

    void setState(StripState state);
    void unhiliteAllFlags();
    void centerSelectedFlag(double scrollTo);
    void garbage() override;

private:
    void init() override;
    void fill();
    void selectDeviceLocale();

    Ref<ScrollContainer> _container;
    std::vector<Ref<Flag>> _flags;
};

} // namespace game
