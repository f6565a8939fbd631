/*
 * Picks the unit for each draw in this mission's waves and adds one plane fly-by to a bonus level.
 * The base class gets its windows and patrol limits from PLAN; drawUnit turns the wave and a
 * random roll into a unit from the shared AssetsModel. For the fly-by, _stepper counts placed
 * figures and _planeAdded blocks a repeat until stopSpawningBonus resets both.
 */
#include "game/view/component/mission/mission02/Mission02EnemySpawner.h"

#include "game/model/AssetsModel.h"
#include "game/util/Layout.h"
#include "game/view/component/mission/AMission.h"

namespace game {
namespace {

// Each kind finds its own height in these rows.
constexpr double LANE_HEIGHTS[6] = {};

constexpr Point WINDOWS[] = {{43, 100},  {270, 185}, {319, 185}, {470, 185}, {520, 185},
                             {570, 185}, {625, 185}, {330, 90},  {730, 90}};

constexpr SpawnPlan PLAN{
    .laneHeights = LANE_HEIGHTS,
    .longestPatrols = {10, 10, 5},
    .windows = WINDOWS,
    .windowsCountFromBottom = true,
    .firstWindowID = 9,
};

constexpr int FIGURES_BEFORE_FLY_BY = 17;

} // namespace

Mission02EnemySpawner::Mission02EnemySpawner() : AEnemySpawner(PLAN) {}

// The tests run in order, so each sees only what the earlier ones let through. A roll of 25 gives
// getVietnam in the second wave, whose limit is 10, but in the first wave it misses 40 and a
// second roll decides between stork and plane.
AEnemy* Mission02EnemySpawner::drawUnit(Wave wave, std::size_t /*lane*/) {
    AssetsModel& assets = assetsModel();
    const double kind = roll();
    if (wave == Wave::Main && kind > 50)
        return &assets.getBomber();
    if (wave == Wave::Main || (wave == Wave::Second && kind >= 40))
        return &assets.getHelicopter();
    if (kind >= (wave == Wave::First ? 40 : 10))
        return &assets.getVietnam();
    if (roll() >= 60)
        return &assets.getStork();
    return &assets.getPlane();
}

AEnemy& Mission02EnemySpawner::drawBonusCivilian() {
    return assetsModel().getCivilian2Bonus();
}

AEnemy& Mission02EnemySpawner::boss() {
    return *assetsModel().megacopter;
}

// The test comes before the placing, and only a successful placing counts, so the plane comes on
// the first call after the 17th figure.
void Mission02EnemySpawner::spawnBonus(Difficulty /*difficulty*/) {
    if (!_planeAdded && _stepper >= FIGURES_BEFORE_FLY_BY)
        showPlaneFly();
    if (placeBonusFigure())
        ++_stepper;
}

void Mission02EnemySpawner::showPlaneFly() {
    Plane& plane = assetsModel().getPlane();
    plane.patrolSide = true;
    enter(plane, *_spawnPointsBonus.container);
    plane.setState(AEnemy::STATE_PRESENTATION);
    plane.moveTo({scaled(-200), 0});
    AMission::JUGGLER_BONUS->add(plane);
    _planeAdded = true;
}

void Mission02EnemySpawner::stopSpawningBonus(bool freezeAll) {
    AEnemySpawner::stopSpawningBonus(freezeAll);
    garbagePlane();
}

void Mission02EnemySpawner::garbagePlane() {
    _planeAdded = false;
    _stepper = 0;
}

} // namespace game
