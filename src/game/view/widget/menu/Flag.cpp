/*
 * Draws one country's flag with its highlight, and turns a tap on it into a selection. The flag
 * does not know its neighbours: it reaches the strip through the model, which must therefore hold
 * the strip before a flag is highlighted.
 */
#include "game/view/widget/menu/Flag.h"

#include "game/model/AssetsModel.h"
#include "game/model/ModelLocator.h"
#include "game/util/Layout.h"
#include "game/view/widget/menu/FlagIcons.h"

namespace game {
namespace {

constexpr const char* NEUTRAL_FLAG = "unknown";
/// A finger that ends this far to the side of where it began was dragging the strip.
constexpr double DRAG_DISTANCE = 10;

} // namespace

std::string Flag::symbolOf(const std::string& localeID) {
    const auto& countries = assetsModel().countries;
    const bool isKnown = std::any_of(countries.begin(), countries.end(),
                                     [&](const auto& entry) { return entry.second.localeID == localeID; });
    return isKnown ? localeID : NEUTRAL_FLAG;
}

Texture Flag::rasterize(const std::string& localeID, double scale) {
    const std::string symbol = symbolOf(localeID);
    AtlasMap atlases;
    atlases.build(symbol, symbol, {.scaleFactor = scale});
    return atlases.texture(symbol);
}

Flag::Flag(CountryVO country, Texture picture, double scrollPosition) : vo(std::move(country)), startX(scrollPosition) {
    const Ref<Image> flag = addChild(make<Image>(std::move(picture)));
    flag->y = scaled(2);
    flag->onTouch = {this, [this](const Touch& touch) { onFlagTouch(touch); }};
    _hilite = addChild(assetsModel().backgroundAssetsDictionary.image("FlagHilite"));
    _hilite->x = -scaled(2);
    // The highlight lies over the flag and would otherwise catch the touches meant for it.
    _hilite->touchable = false;
    unhilite();
}

void Flag::hilite() {
    _hilite->visible = true;
    alpha = 1;
    model().flagIcons->currentSelectedVO = vo;
}

void Flag::unhilite() {
    _hilite->visible = false;
    alpha = 0.5;
}

void Flag::onFlagTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began)
        _touchBeganAt = touch.position.x;
    if (touch.phase != TouchPhase::Ended)
        return;
    // Taking the start also clears it, so an end without a beginning of its own selects nothing.
    const std::optional<double> began = std::exchange(_touchBeganAt, {});
    // Only sideways movement counts. At scale 1, a finger that goes from 100 to 109 selects the
    // flag, and one that reaches 110 does not.
    if (!began || std::abs(touch.position.x - *began) >= scaled(DRAG_DISTANCE))
        return;
    // All flags are dimmed before this one is lit, as the other order would dim it again.
    model().flagIcons->unhiliteAllFlags();
    model().flagIcons->centerSelectedFlag(startX);
    hilite();
}

} // namespace game
