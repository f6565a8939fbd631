#pragma once

#include "game/view/component/mission/AEnemySpawner.h"

namespace game {

/// Frogmen first, then the armoured ones, then submarines.
class Mission03EnemySpawner final : public AEnemySpawner {
public:
    Mission03EnemySpawner();

private:
    AEnemy* drawUnit(Wave wave, std::size_t lane) override;
    AEnemy& drawBonusCivilian() override;
    AEnemy& boss() override;
};

/// The whale and the octopus. Its container is the nearest row.
class Mission03AFXSpawner final : public ASpawner {
public:
    void startSpawningAFX() override;
    void spawnAFX() override;

private:
    /// `clearance` is the water beneath it, in design pixels.
    void setSwimming(AEnemy& animal, double left, double clearance);
};

} // namespace game
