#pragma once

#include "game/interfaces/IGarbage.h"
#include "game/view/AView.h"
#include "game/view/component/enemy/AEnemy.h"
#include "game/view/component/mission/Difficulty.h"

namespace game {

/// Base of everything that puts units in play. It remembers what it placed, but the pools own the units.
class ASpawner : public AView, public IGarbage {
public:
    bool spawning = false;
    bool spawningBonus = false;
    bool spawningAFX = false;
    /// The layers to spawn into. Set them before the spawner reaches the stage.
    std::vector<Ref<Sprite>> spawnContainers;

    virtual void startSpawning() { spawning = true; }
    virtual void startSpawningFirstWave() { spawning = true; }
    virtual void startSpawningSecondWave() { spawning = true; }
    virtual void startSpawningBonus() { spawningBonus = true; }
    virtual void startSpawningAFX() { spawningAFX = true; }

    /// With `freezeAll` these also take everything that the spawner placed out of play.
    void stopSpawning(bool freezeAll = false) { stop(spawning, freezeAll); }
    void stopSpawningItems(bool freezeAll = false) { stop(spawning, freezeAll); }
    virtual void stopSpawningBonus(bool freezeAll = false) { stop(spawningBonus, freezeAll); }
    void stopSpawningAFX(bool freezeAll = false) { stop(spawningAFX, freezeAll); }

    virtual void spawnFirstWave(Difficulty /*difficulty*/) {}
    virtual void spawnSecondWave(Difficulty /*difficulty*/) {}
    virtual void spawn(Difficulty /*difficulty*/) {}
    virtual void spawnBonus(Difficulty /*difficulty*/) {}
    virtual void spawnBoss() {}
    virtual void spawnAFX() {}

    /// Whether anything that holds the showdown back is still in play.
    bool isEnemy() const;
    /// `area` is the blast, on the stage.
    void onFireMissile(const Rect& area);

    void garbage() override;

protected:
    void init() override {}

    /// Puts a unit, which already stands where it should, in play inside `container`.
    void enter(AUnit& unit, Sprite& container);
    /// The same, and starts it on the play scheduler.
    void enterPatrolling(AEnemy& enemy, Sprite& container);
    void freezeSpawned();

private:
    void stop(bool& flag, bool freezeAll);

    /// Each unit once, the one placed last at the end.
    std::vector<Ref<AUnit>> _spawnedObjects;
};

} // namespace game
