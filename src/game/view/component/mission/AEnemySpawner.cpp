/*
 * Turns a mission's SpawnPlan into spawn points and fills them round by round. init() has to run
 * first, since rounds, bonus figures and the boss all read the points it builds. A round asks the
 * subclass for a unit per point, then places it at once or through a delayed call on the play
 * scheduler. Bonus figures go to windows instead, and the boss uses the ordinary lanes.
 */
#include "game/view/component/mission/AEnemySpawner.h"

#include "game/model/AssetsModel.h"
#include "game/model/GameModelLocator.h"
#include "game/util/Layout.h"
#include "game/util/MathUtils.h"
#include "game/view/component/mission/AMission.h"

namespace game {
namespace {

/// In seconds: for the boss, and for a unit that enters late.
constexpr double LONGEST_PATROL = 10;
constexpr double LONGEST_ENTRY_DELAY = 2;

// The list must not be empty. Four choices give 0 to 3.
template <class T>
int randomIndex(const std::vector<T>& choices) {
    return randomRounded(0, static_cast<int>(choices.size()) - 1);
}

} // namespace

// Each lane gets two points, at the left and right screen edges. There must be a container for
// every lane, as at() throws otherwise, and the last container serves the bonus windows.
void AEnemySpawner::init() {
    for (std::size_t lane = 0; lane < _plan.laneHeights.size(); ++lane) {
        const double height = scaled(_plan.laneHeights[lane]);
        _spawnPoints.push_back(
            {{{0, height}, {screenWidth(), height}}, spawnContainers.at(lane), SpawnPointVO::TYPE_OFFSCREEN});
    }
    _spawnPointsBonus = {{}, spawnContainers.back(), SpawnPointVO::TYPE_BONUS_1_WINDOW};
    for (const Point window : _plan.windows) {
        const Point point = scaled(window);
        // On a screen 640 high, a scaled y of 100 counted from the bottom becomes 540.
        _spawnPointsBonus.points.push_back(
            {point.x, _plan.windowsCountFromBottom ? screenHeight() - point.y : point.y});
    }
}

double AEnemySpawner::roll() {
    return MathUtils::randomRange(0, 100);
}

// The base's step comes first, because spawnRound() gives up at once unless `spawning` is set.
void AEnemySpawner::startSpawningFirstWave() {
    ASpawner::startSpawningFirstWave();
    spawnFirstWave(DIFFICULTY_LEVEL_1);
}

void AEnemySpawner::startSpawningSecondWave() {
    ASpawner::startSpawningSecondWave();
    spawnSecondWave(DIFFICULTY_LEVEL_1);
}

void AEnemySpawner::startSpawning() {
    ASpawner::startSpawning();
    spawn(DIFFICULTY_LEVEL_1);
}

// Each lane offers two turns, one per edge. A unit still in play can't be placed again: it costs
// just that turn, or ends the round if the plan says so.
void AEnemySpawner::spawnRound(Wave wave, Difficulty difficulty) {
    if (!spawning)
        return;
    for (std::size_t number = 0; number < _spawnPoints.size(); ++number) {
        if (!visitsLane(wave, number))
            continue;
        const SpawnPointVO& lane = _spawnPoints[number];
        for (const Point point : lane.points) {
            // The chance is rolled before the draw, so a failed roll takes no unit from the ring.
            AEnemy* enemy = chance(difficulty.spawnChance) ? drawUnit(wave, number) : nullptr;
            if (enemy && enemy->isPlaying && _plan.busyUnitEndsRound)
                return;
            if (!enemy || enemy->isPlaying)
                continue;
            // Every other lane comes late, so that a round doesn't march in as one wall.
            if (number % 2 == 0)
                place(*enemy, point, lane, _plan.longestPatrols.at(static_cast<std::size_t>(wave)));
            else
                spawnWithDelay(*enemy, point, lane);
        }
    }
}

// The call holds the lane by reference, so _spawnPoints must not grow after init(). It waits on
// the play scheduler: a pause holds it back, and a purge drops it.
void AEnemySpawner::spawnWithDelay(AEnemy& enemy, Point point, const SpawnPointVO& lane) {
    const Seconds delay(MathUtils::randomRange(0, LONGEST_ENTRY_DELAY));
    AMission::JUGGLER->delayCall(delay, {this, [this, unit = Ref(&enemy), point, &lane] {
                                             // A small ring may have handed the unit out again meanwhile.
                                             if (!unit->isPlaying)
                                                 place(*unit, point, lane, LONGEST_PATROL);
                                         }});
}

void AEnemySpawner::place(AEnemy& enemy, Point point, const SpawnPointVO& lane, double longestPatrol) {
    enemy.moveTo(point);
    // True at the left edge, where x is 0, and false at the right edge.
    enemy.patrolSide = point.x < screenWidth() / 2;
    enemy.patrolTime = Seconds(MathUtils::randomRange(0, longestPatrol));
    enterPatrolling(enemy, *lane.container);
}

// The same index picks the point and the ID: with a firstWindowID of 10, window 2 gets ID 12. A
// busy figure is not replaced by another draw, so the call may place nothing.
bool AEnemySpawner::placeBonusFigure() {
    if (!spawningBonus)
        return false;
    const int window = randomIndex(_spawnPointsBonus.points);
    AEnemy& figure = chance(0.5) ? assetsModel().getSoldierBonus() : drawBonusCivilian();
    if (figure.isPlaying)
        return false;
    figure.spawnPointID = _plan.firstWindowID + window;
    figure.moveTo(_spawnPointsBonus.points.at(window));
    enter(figure, *_spawnPointsBonus.container);
    figure.setState(AEnemy::STATE_BONUS);
    return true;
}

void AEnemySpawner::spawnBoss() {
    gameModel().currentBoss = &boss();
    // The first entry uses lane 0, the nearest row, at either edge; later ones may use any lane.
    const SpawnPointVO& lane = _spawnPoints.at(gameModel().firstBossSpawn ? 0 : randomIndex(_spawnPoints));
    place(boss(), lane.points.at(randomIndex(lane.points)), lane, LONGEST_PATROL);
}

} // namespace game
