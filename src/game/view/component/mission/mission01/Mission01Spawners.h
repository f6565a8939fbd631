#pragma once

#include "game/view/component/mission/AEnemySpawner.h"

namespace game {

/// Soldiers among the villagers first, then tanks, and soldiers behind the well and the apple crate.
class Mission01EnemySpawner final : public AEnemySpawner {
public:
    Mission01EnemySpawner();

    void spawn(Difficulty difficulty) override;

private:
    struct HideSpot {
        SpawnPointVO place;
        Handle<AEnemy> lastSoldier;
    };

    void init() override;
    bool visitsLane(Wave wave, std::size_t lane) override;
    AEnemy* drawUnit(Wave wave, std::size_t lane) override;
    AEnemy& drawBonusCivilian() override;
    AEnemy& boss() override;
    void raiseSoldier(HideSpot& spot);

    std::vector<HideSpot> _hideSpots;
};

/// The chimneys' smoke and the duck. Its containers are the rows 6 and 4.
class Mission01AFXSpawner final : public ASpawner {
public:
    void startSpawningAFX() override;
    void spawnAFX() override;
};

} // namespace game
