/*
 * Supplies the units of an underwater mission and the two animals that swim through its scenery.
 * The enemy spawner passes PLAN to its base and picks units by wave, roll and lane. The scenery
 * spawner places both animals in its first container, so it must have been given at least one.
 */
#include "game/view/component/mission/mission03/Mission03Spawners.h"

#include "game/model/AssetsModel.h"
#include "game/util/Layout.h"

namespace game {
namespace {

// Each kind finds its own height in these rows.
constexpr double LANE_HEIGHTS[6] = {};
/// Too near the surface for a submarine.
constexpr std::size_t SHALLOW_LANE = 5;

constexpr Point WINDOWS[] = {{120, 459}, {315, 316}, {655, 316}, {225, 437}, {187, 437}, {78, 280}};

constexpr SpawnPlan PLAN{
    .laneHeights = LANE_HEIGHTS,
    .longestPatrols = {10, 5, 5},
    .busyUnitEndsRound = true,
    .windows = WINDOWS,
    .windowsCountFromBottom = true,
    .firstWindowID = 24,
};

} // namespace

Mission03EnemySpawner::Mission03EnemySpawner() : AEnemySpawner(PLAN) {}

// In the main wave a roll of 50 or more gives a steel diver, one below 10 a diver, and one between
// them, such as 30, a submarine. The same 30 in the second wave gives a diver. Lane 5 gets nullptr
// instead of a submarine, so a caller must accept an empty draw.
AEnemy* Mission03EnemySpawner::drawUnit(Wave wave, std::size_t lane) {
    AssetsModel& assets = assetsModel();
    const double kind = roll();
    if (wave != Wave::First && kind >= 50)
        return &assets.getSteelDiver();
    if (wave != Wave::Main || kind < 10)
        return &assets.getDiver();
    Submarine& submarine = assets.getSubmarine();
    return lane == SHALLOW_LANE ? nullptr : &submarine;
}

AEnemy& Mission03EnemySpawner::drawBonusCivilian() {
    return assetsModel().getCivilian3Bonus();
}

AEnemy& Mission03EnemySpawner::boss() {
    return *assetsModel().murkonSubmarine;
}

void Mission03AFXSpawner::startSpawningAFX() {
    // Goes first, since spawnAFX returns at once while spawningAFX is false.
    ASpawner::startSpawningAFX();
    spawnAFX();
}

void Mission03AFXSpawner::spawnAFX() {
    if (!spawningAFX)
        return;
    setSwimming(assetsModel().getWhale(), 0, 150);
    setSwimming(assetsModel().getOctopus(), screenWidth() / 2, 200);
}

void Mission03AFXSpawner::setSwimming(AEnemy& animal, double left, double clearance) {
    // The animal's own height is taken off, so the clearance is measured from its lower edge.
    animal.moveTo({left, screenHeight() - animal.height() - scaled(clearance)});
    enterPatrolling(animal, *spawnContainers.front());
}

} // namespace game
