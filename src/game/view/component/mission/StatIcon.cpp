/*
 * Builds one tile in its constructor: the id is looked up in a table of image keys, the image is
 * fetched from the GUI atlas, and two centred text lines are placed beneath it.
 */
#include "game/view/component/mission/StatIcon.h"

#include "game/model/AssetsModel.h"
#include "game/util/Layout.h"

namespace game {
namespace {

struct Picture {
    StatId id;
    const char* key;
};

constexpr Picture PICTURES[] = {
    {StatIds::SOLDIER, "StatIconSoldier"},
    {StatIds::TANK, "StatIconTank"},
    {StatIds::MECH, "StatIconMech"},
    {StatIds::VIETNAM, "StatIconVietnam"},
    {StatIds::HELICOPTER, "StatIconHelicopter"},
    {StatIds::BOMBER, "StatIconBomber"},
    {StatIds::MEGACOPTER, "StatIconMegacopter"},
    {StatIds::DIVER, "StatIconDiver"},
    {StatIds::STEEL_DIVER, "StatIconSteelDiver"},
    {StatIds::SUBMARINE, "StatIconSubmarine"},
    {StatIds::MURKON_SUBMARINE, "StatIconMurkonSubmarine"},
    {StatIds::STAR, "StatIconStar"},
    {StatIds::BONUS_LEVEL_1, "StatIconBonusLevel1"},
    {StatIds::BONUS_LEVEL_2, "StatIconBonusLevel2"},
    {StatIds::BONUS_LEVEL_3, "StatIconBonusLevel3"},
};

// An id that is not in the table gives an empty key.
std::string pictureKeyOf(StatId id) {
    for (const Picture& picture : PICTURES) {
        if (picture.id == id)
            return picture.key;
    }
    return {};
}

} // namespace

StatIcon::StatIcon(StatId id, int value, int count) {
    const auto picture = assetsModel().guiAssetsDictionary.image(pictureKeyOf(id));
    const auto addLine = [&](const std::string& text, double offset, double size, bool isBold) {
        const TextStyle style{FONT_BOOK, fontSize(size), WHITE, isBold};
        const auto line = addChild(make<TextField>(scaled(160), scaled(40), text, style));
        line->moveTo({(picture->width() - line->width()) / 2, picture->height() + scaled(offset)});
    };
    // The count is the upper line, although the constructor takes value before count.
    addLine("x" + std::to_string(count), 0, 24, false);
    addLine(std::to_string(value), 30, 32, true);
    addChild(picture);
}

} // namespace game
