/*
 * Pairs a grey and a coloured picture in each slot and shows exactly one of the two. update()
 * takes the count from the game model and lights just that slot, so it has to run once for each
 * star caught, while removeStar() works back from _litCount.
 */
#include "game/view/component/StarCounter.h"

#include "game/model/AssetsModel.h"
#include "game/model/GameModelLocator.h"
#include "game/util/Layout.h"
#include "game/util/Sounds.h"

namespace game {
namespace {

constexpr int SLOT_COUNT = GameModelLocator::BONUS_STARS;

void playChime(int number) {
    playSound(sharedSound("Collect Item" + std::to_string(number)));
}

} // namespace

StarCounter::StarCounter() {
    gameModel().starCounter = this;
    touchable = false;
}

void StarCounter::init() {
    const AtlasMap& pictures = assetsModel().guiAssetsDictionary;
    const auto litStars = make<Sprite>();
    // The coloured star's picture has a margin, which the grey one lacks.
    litStars->moveTo(scaled({-10, -10}));
    for (int i = 0; i < SLOT_COUNT; ++i) {
        const Slot slot{addChild(pictures.image("StarMiniBlack")), litStars->addChild(pictures.image("StarMini"))};
        slot.star->x = slot.starBlack->x = i * (slot.starBlack->width() + scaled(10));
        _slots.push_back(slot);
    }
    // Added after the grey stars, so the coloured ones lie above them.
    addChild(litStars);
    reload();
}

void StarCounter::update() {
    // The model's count must already include the new star: at 0, light() would ask for a slot
    // before the first.
    _litCount = gameModel().currentBonusStars;
    light(_litCount, true);
    // The fifth chime belongs to the bonus card.
    if (_litCount < SLOT_COUNT)
        playChime(_litCount);
}

void StarCounter::removeStar() {
    if (_litCount == 0)
        return;
    playChime(_litCount);
    // With three lit, slot 3 goes dark and the count then drops to 2.
    light(_litCount--, false);
}

void StarCounter::reload() {
    _litCount = 0;
    for (int number = 1; number <= SLOT_COUNT; ++number)
        light(number, false);
}

void StarCounter::light(int number, bool isLit) {
    // Slots are numbered from 1, and at() throws for a number outside 1 to SLOT_COUNT.
    const Slot& slot = _slots.at(number - 1);
    slot.star->visible = isLit;
    slot.starBlack->visible = !isLit;
}

} // namespace game
