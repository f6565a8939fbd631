/*
 * Gives each pickup its picture and its reward. The release of a finger leads to collect(), where
 * the base's step first freezes the item and the override then updates the game model.
 */
#include "game/view/component/item/Pickups.h"

#include "game/model/AssetsModel.h"
#include "game/model/GameModelLocator.h"
#include "game/view/component/Health.h"

namespace game {
namespace {

constexpr Sound PACK_SOUND = sharedSound("APTECZKA");

} // namespace

Star::Star() : AItem("Star", assetsModel().guiAssetsDictionary.image("Star")) {}

void Star::collect() {
    AItem::collect();
    gameModel().updateStats(StatIds::STAR);
    gameModel().updateStar();
}

HealthPack::HealthPack() : AItem("HealthPack", assetsModel().backgroundAssetsDictionary.image("HealthPack")) {}

void HealthPack::collect() {
    AItem::collect();
    // Fixed rewards: 30 health here, and 5 missiles from the other pack.
    gameModel().health->heal(30);
    playSound(PACK_SOUND);
}

MissilePack::MissilePack() : AItem("MissilePack", assetsModel().backgroundAssetsDictionary.image("MissilePack")) {}

void MissilePack::collect() {
    AItem::collect();
    gameModel().updateMissileCount(5);
    playSound(PACK_SOUND);
}

} // namespace game
