/*
 * Decides what appears on the first mission's field and where. The enemy spawner gives its lane
 * plan to AEnemySpawner and overrides the choice of lanes, units and boss, adding two fixed hide
 * spots of its own. The other spawner places chimney smoke and a duck. Both draw on AssetsModel,
 * whose pools Mission01 has to fill first.
 */
#include "game/view/component/mission/mission01/Mission01Spawners.h"

#include "game/model/AssetsModel.h"
#include "game/util/Layout.h"
#include "game/util/MathUtils.h"

namespace game {
namespace {

constexpr double LANE_HEIGHTS[] = {280, 280, 50, 170, 150, 80, 80};

constexpr Point WINDOWS[] = {{43, 408},  {345, 428}, {483, 428}, {530, 428}, {605, 420},
                             {684, 420}, {763, 420}, {955, 420}, {910, 348}};

constexpr SpawnPlan PLAN{
    .laneHeights = LANE_HEIGHTS,
    .longestPatrols = {10, 10, 10},
    .windows = WINDOWS,
    .windowsCountFromBottom = false,
    .firstWindowID = 0,
};

struct Chimney {
    /// From the left end of row 6.
    Point smokePosition;
    double smokeHeight;
};

constexpr Chimney CHIMNEYS[] = {{{737, -115}, 40}, {{540, -100}, 30}};

} // namespace

Mission01EnemySpawner::Mission01EnemySpawner() : AEnemySpawner(PLAN) {}

void Mission01EnemySpawner::init() {
    AEnemySpawner::init();
    // Needs at least seven containers, or at() throws.
    const Ref<Sprite>& row = spawnContainers.at(6);
    _hideSpots = {{{{scaled({210, 90})}, row, SpawnPointVO::TYPE_WELL}},
                  {{{scaled({870, 90})}, row, SpawnPointVO::TYPE_APPLE_CONTAINER}}};
}

bool Mission01EnemySpawner::visitsLane(Wave wave, std::size_t lane) {
    // A tank in the nearest row hides a third of the scene.
    return wave != Wave::Main || lane != 0 || chance(0.3);
}

// In the main wave a first roll of 59 gives a tank and 60 a soldier. In other waves 20 gives a
// soldier, and 19 leads to a second roll, where 30 gives a civilian and 29 a chicken.
AEnemy* Mission01EnemySpawner::drawUnit(Wave wave, std::size_t /*lane*/) {
    AssetsModel& assets = assetsModel();
    if (roll() >= (wave == Wave::Main ? 60 : 20))
        return &assets.getSoldier();
    if (wave == Wave::Main)
        return &assets.getTank();
    if (roll() >= 30)
        return &assets.getCivilian();
    return &assets.getChicken();
}

void Mission01EnemySpawner::spawn(Difficulty difficulty) {
    AEnemySpawner::spawn(difficulty);
    for (HideSpot& spot : _hideSpots) {
        if (spawning && roll() <= 50)
            raiseSoldier(spot);
    }
}

// A spot holds one soldier at a time, so nothing happens while its last one is still in play.
void Mission01EnemySpawner::raiseSoldier(HideSpot& spot) {
    if (spot.lastSoldier && spot.lastSoldier->isPlaying)
        return;
    AEnemy& soldier = assetsModel().getSSoldier();
    // He is standing at the other spot.
    if (soldier.isPlaying)
        return;
    soldier.x = spot.place.points.front().x;
    enterPatrolling(soldier, *spot.place.container);
    spot.lastSoldier = &soldier;
}

AEnemy& Mission01EnemySpawner::drawBonusCivilian() {
    return assetsModel().getCivilianBonus();
}

AEnemy& Mission01EnemySpawner::boss() {
    // Relies on initializeMech having run in Mission01::initializePools.
    return *assetsModel().mech;
}

void Mission01AFXSpawner::startSpawningAFX() {
    ASpawner::startSpawningAFX();
    spawnAFX();
}

void Mission01AFXSpawner::spawnAFX() {
    for (const Chimney& chimney : CHIMNEYS) {
        HouseSmoke& smoke = assetsModel().getHsmoke();
        MathUtils::scaleProportionalByHeight(smoke, scaled(chimney.smokeHeight));
        // The smoke joins this spawner and not row 6, so its position is carried over by the row's
        // transform. The duck below joins its row and keeps local coordinates.
        smoke.moveTo(spawnContainers.at(0)->transform().apply(scaled(chimney.smokePosition)));
        enter(smoke, *this);
    }
    Duck& duck = assetsModel().getDuck();
    duck.moveTo(scaled({180, 87}));
    enterPatrolling(duck, *spawnContainers.at(1));
}

} // namespace game
