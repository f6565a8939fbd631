#pragma once

#include "game/view/component/ASpawner.h"
#include "game/vo/SpawnPointVO.h"

#include <span>

namespace game {

enum class Wave { First, Second, Main };

/// Where and how one mission's units come in. Lengths are in design pixels.
struct SpawnPlan {
    /// For each lane, the height inside its depth row at which units enter.
    std::span<const double> laneHeights;
    /// By wave: the limit of the patrolTime of a unit that is placed at once.
    std::array<double, 3> longestPatrols;
    /// Drawing a unit that is still in play ends the whole round, and not only that turn.
    bool busyUnitEndsRound = false;

    std::span<const Point> windows;
    /// The windows' y counts up from the bottom of the screen.
    bool windowsCountFromBottom;
    int firstWindowID;
};

/// Fills a mission's lanes round by round, its bonus windows, and brings its boss.
///
/// Its containers are the depth rows, nearest first, and then the bonus scene's.
class AEnemySpawner : public ASpawner {
public:
    /// Each start also runs a round, at the lowest difficulty.
    void startSpawningFirstWave() override;
    void startSpawningSecondWave() override;
    void startSpawning() override;

    void spawnFirstWave(Difficulty difficulty) override { spawnRound(Wave::First, difficulty); }
    void spawnSecondWave(Difficulty difficulty) override { spawnRound(Wave::Second, difficulty); }
    void spawn(Difficulty difficulty) override { spawnRound(Wave::Main, difficulty); }
    void spawnBonus(Difficulty /*difficulty*/) override { placeBonusFigure(); }
    void spawnBoss() override;

protected:
    explicit AEnemySpawner(const SpawnPlan& plan) : _plan(plan) {}

    void init() override;

    virtual bool visitsLane(Wave /*wave*/, std::size_t /*lane*/) { return true; }
    /// Rolls the kind and takes the next unit of its ring. None leaves this turn empty.
    virtual AEnemy* drawUnit(Wave wave, std::size_t lane) = 0;
    virtual AEnemy& drawBonusCivilian() = 0;
    virtual AEnemy& boss() = 0;

    /// From 0 up to 100.
    static double roll();
    /// False if no figure came up.
    bool placeBonusFigure();

    SpawnPointVO _spawnPointsBonus;

private:
    void spawnRound(Wave wave, Difficulty difficulty);
    void spawnWithDelay(AEnemy& enemy, Point point, const SpawnPointVO& lane);
    void place(AEnemy& enemy, Point point, const SpawnPointVO& lane, double longestPatrol);

    const SpawnPlan& _plan;
    std::vector<SpawnPointVO> _spawnPoints;
};

} // namespace game
