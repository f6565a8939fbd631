#pragma once

#include "game/Prelude.h"
#include "game/interfaces/IGarbage.h"
#include "game/vo/CountryVO.h"

#include <optional>

namespace game {

/// One choice in the flag strip.
class Flag final : public Sprite, public IGarbage {
public:
    /// The id itself if it is in the country table, and otherwise the neutral flag's. Ids come from the store and
    /// the ranking service too, so none is taken for the name of a picture unchecked.
    static std::string symbolOf(const std::string& localeID);
    static Texture rasterize(const std::string& localeID, double scale);

    Flag(CountryVO country, Texture picture, double scrollPosition);

    const CountryVO vo;
    /// Where the strip scrolls to when this flag is selected.
    const double startX;

    void hilite();
    void unhilite();
    void garbage() override { dispose(); }

private:
    void onFlagTouch(const Touch& touch);

    Ref<Image> _hilite;
    std::optional<double> _touchBeganAt;
};

} // namespace game
