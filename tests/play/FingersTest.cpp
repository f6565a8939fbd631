// Holds that end in other ways than by a plain release, and fingers that get in each other's way.
#include "play/MissionRig.h"

namespace play {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class FingersTest : public MissionRig {
protected:
    // A spot on the field where these tests have no unit.
    static constexpr Point SKY_POINT{200, 60};

    /// Stands still for as long as a test takes.
    static void park(AEnemy& enemy, double left) {
        place(enemy, 3, left, 9s);
        enemy.patrolSpeed = 0;
    }
};

TEST_F(FingersTest, AHoldThatIsCutShortTakesItsLockDownAndCostsNothing) {
    // An ending gets the held point and must leave the game running, as a second of play follows
    // it. The release comes before Continue in one case and after it in another, since the finger
    // may lift on either side of the pause.
    const std::pair<const char*, std::function<void(Point)>> endings[] = {
        {"the system takes the touch", [&](Point at) { session.cancel(1, at); }},
        {"the release comes under the pause menu",
         [&](Point at) { session.back(), session.up(1, at), session.tap("ButtonContinue"); }},
        {"the game loses the focus",
         [&](Point at) { session.deactivate(), session.activate(), session.tap("ButtonContinue"), session.up(1, at); }},
        {"a bonus level begins", [&](Point) { enterBonusLevel(); }},
    };
    for (const auto& [name, end] : endings) {
        for (const bool isOnUnit : {false, true}) {
            SCOPED_TRACE(testing::Message() << name << (isOnUnit ? ", on a unit" : ", on the field"));
            enterEmptyMission(1);
            // The last ending collects five stars, so a count left over from an earlier case would
            // shift the start of its bonus level.
            gameModel().resetBonus();
            Tank& tank = assetsModel().getTank();
            park(tank, 500);
            const Point at = isOnUnit ? middleOf(tank) : SKY_POINT;
            session.down(1, at);
            session.wait(0.8);
            ASSERT_TRUE(assetsModel().getTargeting().isOnStage());
            end(at);
            session.wait(1);
            EXPECT_FALSE(assetsModel().getTargeting().isOnStage());
            // A mission starts with 5 missiles, so 5 means that none was fired. The tank's count
            // shows that the hold didn't turn into a plain shot either.
            EXPECT_EQ(gameModel().currentMissile, 5);
            EXPECT_EQ(tank.hitCount, 0);
        }
    }
}

TEST_F(FingersTest, ACancelledLockOnTheBossIsNotJudged) {
    enterEmptyMission(1);
    const AEnemy& boss = bringBoss();
    // A lock is cancelled once on the boss and once away from it, as a hit and a miss must both go
    // unjudged.
    for (const Point at : {middleOf(boss), Point{20, 300}}) {
        session.down(1, at);
        survive(1.7);
        ASSERT_TRUE(assetsModel().getTargeting().isOnStage());
        session.cancel(1, at);
        EXPECT_FALSE(assetsModel().getTargeting().isOnStage());
        EXPECT_EQ(gameModel().currentMissile, 5);
        EXPECT_EQ(boss.hitCount, 0);
    }
}

// The second finger goes down at 1 s, and the look at 1.7 s falls 0.7 s into its own lock. It
// lifts at 2.7 s, after 1.7 s of holding, for 25 hits and one missile. The first finger's later
// release must add nothing to either number.
TEST_F(FingersTest, ASecondFingersLockStartsAfreshAndIsJudgedOnce) {
    enterEmptyMission(1);
    const AEnemy& boss = bringBoss();
    session.down(1, {20, 300});
    survive(1);
    session.down(2, middleOf(boss));
    survive(0.7);
    EXPECT_TRUE(session.shows("MissileLock")) << "the circles of the first lock had faded by now";
    survive(1);
    session.up(2, middleOf(boss));
    session.up(1, {20, 300});
    EXPECT_EQ(boss.hitCount, 25);
    EXPECT_EQ(gameModel().currentMissile, 4);
}

TEST_F(FingersTest, AVillagerThatHisOwnHoldsBlastCarriesOffDoesNotCryOut) {
    enterEmptyMission(1);
    // A blast reaches only what the mission's spawner has placed.
    struct Spawner : ASpawner {
        using ASpawner::enter;
    };
    // The using declaration makes enter callable from the test, and this spawner takes the place
    // of the mission's own.
    const auto spawner = make<Spawner>();
    mission().enemySpawner = spawner;
    Civilian& villager = assetsModel().getCivilian();
    park(villager, 500);
    spawner->enter(villager, *villager.parent());

    const Point at = middleOf(villager);
    session.down(0, at);
    session.wait(0.8);
    // A look takes the sounds heard since the last one, so this drops those of the hold and leaves
    // the release's.
    session.look();
    session.up(0, at);
    EXPECT_THAT(session.look().sounds, ElementsAre("gunshot", "trafienie gracza przez czolg"));
    EXPECT_FALSE(villager.isPlaying);
}

TEST_F(FingersTest, AHoldThatFoundNoMissileDoesNotFireOneThatCameLater) {
    enterEmptyMission(1);
    hold(SKY_POINT, 0.8);
    // The count has to stop at zero here, or the 5 added during the hold wouldn't give the 5
    // expected at the end.
    gameModel().updateMissileCount(-9);
    Tank& tank = assetsModel().getTank();
    park(tank, 500);
    session.down(0, middleOf(tank));
    session.wait(0.8);
    gameModel().updateMissileCount(5);
    session.up(0, middleOf(tank));
    EXPECT_EQ(gameModel().currentMissile, 5);
    // The release counts as a plain shot: one hit, with the new missiles untouched.
    EXPECT_EQ(tank.hitCount, 1);
}

TEST_F(FingersTest, AMissInABonusLevelRicochetsAndAHoldArmsNothing) {
    for (const int level : {1, 2, 3}) {
        SCOPED_TRACE(level);
        enterEmptyMission(level);
        gameModel().resetBonus();
        enterBonusLevel();
        // Drops the sounds of the way into the bonus level, so that those checked belong to the
        // hold.
        session.look();
        hold({1100, 600}, 0.8);
        EXPECT_THAT(session.look().sounds, testing::AllOf(Contains("rykoszet"), Not(Contains("ladowanie dziala"))));
    }
}

} // namespace
} // namespace play
