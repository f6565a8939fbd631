/*
 * Plays the boss fight that closes a mission and checks how a held missile is judged, what the
 * boss takes and deals, and where the game goes afterwards. The first case calls judgeShot alone;
 * the others drive a whole game, where enterEmptyMission and then bringBoss must run before the
 * boss can be touched. Touches go in through the session, and results are read back from the boss,
 * the game model and the screen.
 */
#include "game/view/component/mission/ShowdownJudge.h"
#include "play/MissionRig.h"

namespace play {
namespace {

using ShowdownTest = MissionRig;

TEST(ShowdownJudge, KeepsToItsWindows) {
    struct Case {
        int steps;
        Verdict onTarget;
        Verdict offTarget;
    };
    using enum Verdict;
    // The step counts come in neighbouring pairs around each boundary: 35 and 36, 149 and 150, 209
    // and 210. On target, 36 to 149 is a hard hit and 150 to 209 a perfect one; outside that range
    // the shot discharges wherever it was aimed.
    for (const Case& expected : {Case{35, Discharge, Discharge},
                                 {36, HardHit, Miss},
                                 {149, HardHit, Miss},
                                 {150, Perfect, Miss},
                                 {209, Perfect, Miss},
                                 {210, Discharge, Discharge}}) {
        EXPECT_EQ(judgeShot(true, toSeconds(expected.steps)), expected.onTarget) << expected.steps;
        EXPECT_EQ(judgeShot(false, toSeconds(expected.steps)), expected.offTarget) << expected.steps;
    }
}

TEST_F(ShowdownTest, TheStopwatchStartsAgainWhenTheLockAnimationEnds) {
    enterEmptyMission(3);
    AEnemy& boss = bringBoss();
    // At 60 steps a second, 1.8 s is 108 steps, a hard hit if the clock had run on from the lock's
    // start. No damage there means that it began again and stands below 36 steps.
    for (const auto& [lockSeconds, damage] : {std::pair{1.0, 25}, {1.8, 0}, {3.0, 25}, {4.2, 50}, {5.2, 0}}) {
        // Cleared for each hold, so that the check below reads the damage of that hold alone.
        boss.hitCount = 0;
        const int missiles = gameModel().currentMissile;
        session.down(0, middleOf(boss));
        // The lock appears after a hold of 0.7 s, so lockSeconds counts from its appearance and
        // not from the touch.
        survive(0.7 + lockSeconds);
        session.up(0, middleOf(boss));
        EXPECT_EQ(boss.hitCount, damage) << lockSeconds;
        // A discharge that does no damage still costs its missile.
        EXPECT_EQ(gameModel().currentMissile, missiles - 1);
    }
    EXPECT_EQ(gameModel().healCount, 1);
}

TEST_F(ShowdownTest, EachBossFiresItsBurstTakesItsTapsAndLeadsOnToTheNextMission) {
    struct Case {
        int level;
        int burst;
        int taps;
        int points;
        double outro;
        const char* next;
    };
    for (const Case& expected : {Case{1, 19, 50, 100, 5.5, "STATE_MISSION_02"},
                                 {2, 29, 63, 130, 5.5, "STATE_MISSION_03"},
                                 {3, 38, 75, 190, 18, "STATE_MISSION_01"}}) {
        SCOPED_TRACE(expected.level);
        enterEmptyMission(expected.level);
        AEnemy& boss = bringBoss();
        // The two states are awaited in this order because health may be read only after the whole
        // burst: a patrol seen before the firing would prove nothing.
        for (const AEnemy::EnemyState state : {AEnemy::STATE_FIRE, AEnemy::STATE_PATROL})
            session.waitUntil("the burst", [&](const Look&) { return boss.state() == state; });
        EXPECT_EQ(100 - health(), expected.burst);

        const int before = score();
        int taps = 0;
        for (; !mission().isBossKilled && taps < 100; ++taps)
            tap(boss);
        // These taps hit a boss that is already dead. The score is compared after them, so a
        // second payment for the kill would show.
        for (int more = 0; more < 100; ++more)
            tap(boss);
        EXPECT_EQ(taps, expected.taps);
        EXPECT_EQ(score() - before, expected.points);

        session.waitUntil("the wreck to go", [&](const Look&) { return !boss.isPlaying; });
        EXPECT_NEAR(session.waitForOverlay("STATE_MISSION0" + std::to_string(expected.level) + "_OUTRO_WIN"), 2, 0.02);
        EXPECT_NEAR(session.waitForScreen(expected.next), expected.outro, 0.02);
    }
    // The third mission leads back to the first, which starts round two with the health that the
    // bursts took restored.
    EXPECT_EQ(gameModel().loop, 2);
    EXPECT_EQ(health(), 100);
}

TEST_F(ShowdownTest, ABossThatLeavesComesBackAtOnceWithItsWounds) {
    enterEmptyMission(2);
    AEnemy& boss = bringBoss();
    tap(boss);
    // The boss is thrown far outside the field. A single step has to bring it back, with the 2
    // hits that one tap gave it.
    boss.x = boss.patrolSide ? 5000 : -5000;
    session.step();
    EXPECT_TRUE(boss.isPlaying);
    EXPECT_LT(std::abs(boss.x), 1200);
    EXPECT_EQ(boss.hitCount, 2);
}

TEST_F(ShowdownTest, AHoldThatOutlastsTheBossCostsNothingAndTakesTheLockDown) {
    enterEmptyMission(1);
    AEnemy& boss = bringBoss();
    session.down(1, {20, 300});
    // One second is longer than the 0.7 s that a lock needs, so the lock is up before the boss
    // dies under the taps.
    session.wait(1);
    while (!mission().isBossKilled)
        tap(boss);
    ASSERT_TRUE(session.shows("MissileLock"));
    session.up(1, {20, 300});
    const Look after = session.look();
    EXPECT_FALSE(after.picture("MissileLock"));
    EXPECT_EQ(after.missiles, 5);
    EXPECT_THAT(after.sounds, testing::IsEmpty());
}

} // namespace
} // namespace play
