#pragma once

#include "game/view/component/ASpawner.h"

namespace game {

class AItem;

/// Drops the pickups from above the screen into its one container.
class ItemSpawner final : public ASpawner {
public:
    /// Also drops a star at once.
    void startSpawning() override;
    /// Drops a star.
    void spawn(Difficulty difficulty) override;
    /// The packs come whether or not the spawner is spawning.
    void spawnHealthPack();
    void spawnMissilePack();

private:
    void drop(AItem& item);
};

} // namespace game
