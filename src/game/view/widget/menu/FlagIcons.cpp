/*
 * Fills a scrolling strip with one flag for each country, in alphabetical order, and selects the
 * one that matches the device's language. This happens only when the strip enters its edit state.
 * Later selections come from the flags themselves, which call back through the model.
 */
#include "game/view/widget/menu/FlagIcons.h"

#include "game/model/AssetsModel.h"
#include "game/model/ModelLocator.h"
#include "game/util/Layout.h"

namespace game {
namespace {

constexpr double GAP = 20;
/// About this many flags stay in view to the left of the selected one.
constexpr int FLAGS_BEFORE_SELECTED = 5;

/// "pl_PL" becomes "pl-PL".
std::string languageTagOf(std::string localeID) {
    // Expects two letters and then the separator; at() throws if the id is shorter than three
    // characters.
    localeID[localeID.find(localeID.at(2))] = '-';
    return localeID;
}

/// The table's own order is by bytes, which puts "HM" before "Haiti".
std::vector<CountryVO> alphabeticalCountries() {
    std::vector<CountryVO> countries;
    for (const auto& entry : assetsModel().countries)
        countries.push_back(entry.second);
    std::sort(countries.begin(), countries.end(), [](const CountryVO& a, const CountryVO& b) {
        // In lower case the second letters decide between the two: "a" comes before "m", so Haiti
        // is first.
        return std::lexicographical_compare(a.name.begin(), a.name.end(), b.name.begin(), b.name.end(),
                                            [](char x, char y) { return std::tolower(x) < std::tolower(y); });
    });
    return countries;
}

} // namespace

FlagIcons::FlagIcons() {
    model().flagIcons = this;
}

void FlagIcons::init() {
    AWidget::init();
    _container = own(addChild(make<ScrollContainer>(scaled(850), scaled(70), scaled(GAP))));
}

void FlagIcons::setState(StripState state) {
    if (state != STATE_EDIT)
        return;
    fill();
    selectDeviceLocale();
}

void FlagIcons::fill() {
    const double pitch = assetsModel().backgroundAssetsDictionary.texture("FlagHilite").width + scaled(GAP);
    for (const CountryVO& country : alphabeticalCountries()) {
        // The number of flags so far is this flag's index. With a pitch of 90 at scale 1, flag 0
        // gets -420, flag 5 gets 30 and flag 8 gets 300. Without the cast, the subtraction would
        // be unsigned and wrap round for the first five.
        const double startX = (static_cast<int>(_flags.size()) - FLAGS_BEFORE_SELECTED) * pitch + scaled(30);
        _flags.push_back(make<Flag>(country, Flag::rasterize(country.localeID, model().scaleRatio), startX));
        _container->addItem(_flags.back());
    }
}

void FlagIcons::selectDeviceLocale() {
    const std::vector<std::string> languages = device().preferredLanguages();
    for (const Ref<Flag>& flag : _flags) {
        // Only the device's first language is compared. If no country matches it, no flag is lit
        // and the strip is not scrolled.
        if (!languages.empty() && languageTagOf(flag->vo.localeID) == languages.front()) {
            flag->hilite();
            isSelected = true;
            _container->scrollTo(flag->startX);
        }
    }
}

void FlagIcons::unhiliteAllFlags() {
    for (const Ref<Flag>& flag : _flags)
        flag->unhilite();
}

void FlagIcons::centerSelectedFlag(double scrollTo) {
    _container->scrollTo(scrollTo, 0.5s);
    isSelected = true;
}

void FlagIcons::garbage() {
    // The flags are not on the owned list, so they are disposed of here, before the base class
    // disposes of their container.
    for (const Ref<Flag>& flag : std::exchange(_flags, {}))
        flag->garbage();
    AWidget::garbage();
}

} // namespace game
