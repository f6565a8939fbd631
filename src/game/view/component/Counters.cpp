/*
 * Builds the HUD's counters, each an icon with a number to its right. A counter registers itself
 * in the game model when constructed, but its text exists only after init(), so update() must wait
 * until the counter has been on the stage.
 */
#include "game/view/component/Counters.h"

#include "game/model/AssetsModel.h"
#include "game/model/GameModelLocator.h"
#include "game/util/Layout.h"
#include "game/util/MathUtils.h"

namespace game {

void ACounter::build(const Ref<Image>& icon, double iconY, double textY, const char* font, int value) {
    addChild(icon)->y = scaled(iconY);
    const TextStyle style{.font = font, .size = fontSize(26), .bold = true, .align = Align::Left};
    _text = addChild(make<TextField>(screenWidth() - scaled(10), scaled(100), std::to_string(value), style));
    // A negative textY lifts the field: -30 puts it 30 design pixels above the counter's origin.
    _text->moveTo({icon->width() + scaled(10), scaled(textY)});
}

Score::Score() {
    gameModel().score = this;
}

void Score::init() {
    build(assetsModel().backgroundAssetsDictionary.image("LabelScore"), 12, -30, FONT_BOOK, 0);
}

MissileCounter::MissileCounter() {
    gameModel().missileCounter = this;
}

void MissileCounter::init() {
    build(assetsModel().backgroundAssetsDictionary.image("Grenade"), 10, -28, FONT_BOLD,
          GameModelLocator::STARTING_MISSILES);
}

BonusLevelEnemyCounter::BonusLevelEnemyCounter() {
    gameModel().bonusLevelEnemyCounter = this;
    visible = false;
}

void BonusLevelEnemyCounter::init() {
    const auto icon = assetsModel().guiAssetsDictionary.image("BonusLevelEnemyIcon");
    // The icon is scaled before build(), which reads its width to place the number.
    MathUtils::scaleProportionalByHeight(*icon, scaled(25));
    build(icon, 8, -28, FONT_BOLD, 0);
}

} // namespace game
