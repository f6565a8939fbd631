#pragma once

#include "game/view/component/mission/AEnemySpawner.h"

namespace game {

/// Gunships among storks and airliners first, then rocket helicopters, then bombers.
class Mission02EnemySpawner final : public AEnemySpawner {
public:
    Mission02EnemySpawner();

    /// The main phase starts without a round.
    void startSpawning() override { spawning = true; }
    void spawnBonus(Difficulty difficulty) override;
    void stopSpawningBonus(bool freezeAll) override;

private:
    AEnemy* drawUnit(Wave wave, std::size_t lane) override;
    AEnemy& drawBonusCivilian() override;
    AEnemy& boss() override;
    void showPlaneFly();
    /// Makes the fly-by ready for the next bonus level.
    void garbagePlane();

    bool _planeAdded = false;
    /// The figures that this bonus level has shown.
    int _stepper = 0;
};

} // namespace game
