/*
 * Places stars and packs at a random spot above the screen and hands them to the mission's
 * juggler. Stars need `spawning` set; every drop needs a container in `spawnContainers`.
 */
#include "game/view/component/mission/ItemSpawner.h"

#include "game/model/AssetsModel.h"
#include "game/util/Layout.h"
#include "game/util/MathUtils.h"
#include "game/view/component/mission/AMission.h"

namespace game {

void ItemSpawner::startSpawning() {
    ASpawner::startSpawning();
    spawn(DIFFICULTY_LEVEL_1);
}

void ItemSpawner::spawn(Difficulty /*difficulty*/) {
    if (spawning)
        drop(assetsModel().getStar());
}

void ItemSpawner::spawnHealthPack() {
    drop(assetsModel().getHealthPack());
}

void ItemSpawner::spawnMissilePack() {
    drop(assetsModel().getMissilePack());
}

void ItemSpawner::drop(AItem& item) {
    item.moveTo({MathUtils::randomRange(scaled(100), screenWidth() - scaled(100)), -item.height()});
    // Read after the move, since it depends on the new x: on a screen 1000 wide, 300 gives true
    // and 500 false.
    item.flySide = item.x < screenWidth() / 2;
    enter(item, *spawnContainers.front());
    item.setState(AItem::STATE_FLY);
    AMission::JUGGLER->add(item);
}

} // namespace game
