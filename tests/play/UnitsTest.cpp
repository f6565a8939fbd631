/*
 * Puts single units on the field and checks what they take, pay and deal, then does the same for
 * missiles and pickups. Tests take a unit from the assets model, set it down with place and act on
 * it through touches, reading back its state, the score and the health. A mission must be entered
 * first, and the tables therefore hold functions that fetch a unit and not the units themselves.
 * Times are game times that the session steps through.
 */
#include "play/MissionRig.h"

namespace play {
namespace {

using testing::Contains;
using testing::IsEmpty;
using UnitsTest = MissionRig;

struct CombatantCase {
    int level;
    AEnemy& (*take)();
    int taps;
    int points;
    int damage;
    /// From the start of firing to the damage, at the least and at the most.
    double earliest;
    double latest;
};

// The getters return different types, so their member pointers could not share one table column.
// Passing the getter as a template argument makes each a plain function with the same signature,
// which also keeps the table constexpr.
template <auto getter>
AEnemy& take() {
    return (assetsModel().*getter)();
}

// Equal bounds demand an exact delay: a soldier's damage is there as soon as he starts firing, a
// bomber's comes after 2 s. The other ranges leave room for a delay that varies.
constexpr CombatantCase COMBATANTS[] = {
    {1, take<&AssetsModel::getTank>, 4, 10, 10, 0.9, 1.2},
    {1, take<&AssetsModel::getSoldier>, 2, 3, 1, 0, 0},
    {1, take<&AssetsModel::getSSoldier>, 2, 6, 1, 0, 0},
    {2, take<&AssetsModel::getVietnam>, 5, 16, 3, 0.3, 0.99},
    {2, take<&AssetsModel::getHelicopter>, 4, 20, 3, 0.9, 1.2},
    {2, take<&AssetsModel::getBomber>, 2, 30, 5, 2, 2},
    {3, take<&AssetsModel::getDiver>, 3, 6, 1, 0, 0},
    {3, take<&AssetsModel::getSteelDiver>, 3, 10, 1, 0, 0},
    {3, take<&AssetsModel::getSubmarine>, 6, 20, 10, 0.9, 1.2},
};

TEST_F(UnitsTest, EachCombatantTakesItsTapsGivesItsPointsOnceAndDealsItsDamage) {
    for (const CombatantCase& expected : COMBATANTS) {
        enterEmptyMission(expected.level);
        AEnemy& victim = expected.take();
        SCOPED_TRACE(victim.kind());
        place(victim, 3, 500);
        const int scoreBefore = score();
        int taps = 0;
        // The limit of 10 lies above the highest tap count in the table, 6, and ends the loop for
        // a unit that refuses to die.
        for (; victim.state() != AEnemy::STATE_DESTROY && taps < 10; ++taps)
            tap(victim);
        // One more tap on the wreck, before the score is read, shows that the points are given
        // once.
        tap(victim);
        EXPECT_EQ(taps, expected.taps);
        EXPECT_EQ(score() - scoreBefore, expected.points);
        session.wait(1.5);
        EXPECT_FALSE(victim.isPlaying);

        AEnemy& shooter = expected.take();
        place(shooter, 3, victim.kind() == "Bomber" ? 1136 : 700, 0s);
        // The start of firing is the zero from which the next wait measures the delay of the
        // damage.
        session.waitUntil("a shot", [&](const Look&) { return shooter.state() == AEnemy::STATE_FIRE; });
        const double delay = session.waitUntil("the damage", [](const Look& now) { return now.health < 100; });
        EXPECT_EQ(100 - health(), expected.damage);
        EXPECT_GE(delay, expected.earliest);
        EXPECT_LE(delay, expected.latest);
    }
}

TEST_F(UnitsTest, ATankKilledWhileItFiresDealsNoDamage) {
    enterEmptyMission(1);
    Tank& tank = assetsModel().getTank();
    place(tank, 3, 500, 0s);
    // By now the tank must be firing but its shot must not have landed, since the damage follows
    // the start of firing by 0.9 to 1.2 s. The assertion guards the first half of that.
    session.wait(1.2);
    ASSERT_EQ(tank.state(), AEnemy::STATE_FIRE);
    for (int taps = 0; taps < 4; ++taps)
        tap(tank);
    // Longer than the 1.2 s that a shot takes at most, so damage still on its way would have
    // landed.
    session.wait(3);
    EXPECT_EQ(health(), 100);
}

TEST_F(UnitsTest, ATapOnTheTopFifthOfASoldierKillsHimForDoublePoints) {
    enterEmptyMission(1);
    // The shares lie on either side of the boundary at 0.2. A head shot pays 6, twice a soldier's
    // 3, while one tap lower down only wounds him, as he takes two.
    for (const auto& [share, points] : {std::pair{0.19, 6}, {0.21, 0}}) {
        Soldier& soldier = assetsModel().getSoldier();
        // The soldiers stand apart, at 190 + 300 = 490 and at 210, so the second tap cannot land
        // on the first soldier.
        place(soldier, 3, 1000 * share + 300 * points / 6);
        const Rect box = soldier.touchArea().stageBounds();
        const int before = score();
        session.tapAt({box.center().x, box.y + box.height * share});
        EXPECT_EQ(score() - before, points);
    }
}

TEST_F(UnitsTest, AUnitThatGotAwayComesBackWoundedAndAtItsRowsSize) {
    enterEmptyMission(1);
    Tank& tank = assetsModel().getTank();
    place(tank, 6, 20, 9s);
    tap(tank);
    session.waitUntil("its exit", [&](const Look&) { return !tank.isPlaying; });
    // The same tank is placed again in another row: its wound must survive, while its size must be
    // that of the new row.
    place(tank, 1, 500);
    EXPECT_EQ(tank.hitCount, 1);
    EXPECT_NEAR(tank.height(), 340, 0.01);
    EXPECT_GE(tank.patrolSpeed, 2);
}

TEST_F(UnitsTest, ABombGoesAtItsEighthTapOrWithItsBomberAndTheDamageLandsAnyway) {
    enterEmptyMission(2);
    const auto dropBomb = [&](Bomber& bomber) -> AUnit& {
        gameModel().health->reload();
        place(bomber, 5, 1136);
        session.wait(1.55);
        // The bomb hangs on its bomber as the last child once 1.55 s have passed. The cast checks
        // nothing, so the first test of the result is its kind.
        return static_cast<AUnit&>(*bomber.children().back());
    };
    AUnit& tapped = dropBomb(assetsModel().getBomber());
    ASSERT_EQ(tapped.kind(), "Bomb");
    for (int taps = 0; taps < 8; ++taps) {
        EXPECT_TRUE(tapped.isPlaying);
        tap(tapped);
    }
    EXPECT_FALSE(tapped.isPlaying);
    session.wait(2);
    // Shooting the bomb down does not save the player: the bomber's 5 points of damage still
    // arrive.
    EXPECT_EQ(health(), 95);

    Bomber& bomber = assetsModel().getBomber();
    const AUnit& carried = dropBomb(bomber);
    // The juggler is emptied first, so that no animation still running in it can be what detaches
    // the bomb; freeze has to do it.
    AMission::JUGGLER->purge();
    bomber.freeze();
    EXPECT_EQ(carried.parent(), nullptr);
}

TEST_F(UnitsTest, BystandersAnswerATapAndNeverDie) {
    struct Case {
        int level;
        AEnemy& (*take)();
        std::vector<std::string> sounds;
        double speedGain;
    };
    for (const Case& expected : {
             Case{1, take<&AssetsModel::getChicken>, {"gunshot", "kura"}, 0},
             {1, take<&AssetsModel::getDuck>, {"gunshot", "kaczka"}, 0},
             {2, take<&AssetsModel::getStork>, {"bocian"}, 5},
             {2, take<&AssetsModel::getPlane>, {}, 0},
             {2, take<&AssetsModel::getFly>, {}, 5},
             {3, take<&AssetsModel::getWhale>, {"whale"}, 2},
             {3, take<&AssetsModel::getOctopus>, {"oct"}, 2},
         }) {
        enterEmptyMission(expected.level);
        AEnemy& unit = expected.take();
        SCOPED_TRACE(unit.kind());
        place(unit, 4, 500);
        const double speed = unit.patrolSpeed;
        // Sounds are gathered from one look to the next. This look is thrown away to drop earlier
        // ones, so the next holds those of the tap alone.
        session.look();
        tap(unit);
        EXPECT_EQ(session.look().sounds, expected.sounds);
        EXPECT_NEAR(unit.patrolSpeed - speed, expected.speedGain, 1e-9);
        // A blast over the whole screen must leave a bystander on patrol as well.
        unit.onBlast(session.screen());
        EXPECT_EQ(unit.state(), AEnemy::STATE_PATROL);
        unit.freeze();
    }
    EXPECT_THAT(session.look().missing, IsEmpty());
}

TEST_F(UnitsTest, AHoldOf700MillisecondsFiresAMissileWhoseBlastKillsOnce) {
    enterMission(1);
    const auto soldierInView = [](const Look& now) {
        return std::find_if(now.units.begin(), now.units.end(), [](const Look::Unit& unit) {
            return unit.kind == "Soldier" && unit.box.x > 200 && unit.box.x < 900;
        });
    };
    session.waitUntil("a soldier", [&](const Look& now) { return soldierInView(now) != now.units.end(); });
    constexpr Point SKY_POINT{200, 60};
    // One step short of the 42 that make 700 ms, so no missile may leave.
    hold(SKY_POINT, 41 / 60.0);
    EXPECT_EQ(gameModel().currentMissile, 5);

    // The blast follows the finger.
    session.down(0, SKY_POINT);
    session.step(42);
    const Look armed = session.look();
    EXPECT_TRUE(armed.picture("MissileLock"));
    // The soldier's place is read 42 steps before the release, so the blast must reach him even if
    // he has moved on a little.
    const Point soldier = soldierInView(armed)->box.center();
    session.down(1, {100, 60});
    session.step(42);
    session.up(1, {soldier.x, soldier.y + 80});
    session.up(0, SKY_POINT);
    EXPECT_EQ(gameModel().currentMissile, 4) << "two fingers fire one missile";
    EXPECT_GE(score(), 3);

    // Taking 9 from the 4 that are left must stop at 0, which the last check of this test
    // confirms.
    gameModel().updateMissileCount(-9);
    hold(SKY_POINT, 1);
    EXPECT_THAT(session.look().sounds, Contains("noammo"));
    EXPECT_EQ(gameModel().currentMissile, 0);
}

TEST_F(UnitsTest, APickupStopsUnderAFingerAndFallsOnIfTheTouchIsTakenAway) {
    enterEmptyMission(1);
    // The hit leaves 60 health, so the 90 at the end show that the pack gives 30 and that the cap
    // of 100 plays no part.
    gameModel().health->hit(40);
    mission().itemSpawner->spawnHealthPack();
    const HealthPack& pack = assetsModel().getHealthPack();
    session.wait(3);
    session.down(0, middleOf(pack));
    const double height = pack.y;
    session.wait(1);
    EXPECT_EQ(pack.y, height);
    session.cancel(0, {});
    session.wait(1);
    // The pack falls one unit per step, 60 in a second, and goes on from where the finger had
    // stopped it.
    EXPECT_EQ(pack.y, height + 60);

    session.down(0, middleOf(pack));
    // The release is far from the pack and still collects it: what counts is where the touch
    // began.
    session.up(0, {0, 0});
    EXPECT_EQ(health(), 90);
}

} // namespace
} // namespace play
