/*
 * Runs complete games through a session, with a scripted player, no player or a monkey at the
 * controls. The player acts until a condition on the current look holds, and its onLook hook lets
 * a test gather facts on the way. Between them the tests cover winning a round, steady memory,
 * losing by doing nothing, repeatability from a seed and random input.
 */
#include "players/Monkey.h"

#include <gmock/gmock.h>

#include <malloc.h>

// Only there under AddressSanitizer, which has a heap of its own.
// NOLINTNEXTLINE(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace players {
namespace {

double bytesInUse() {
    // A weak symbol that nothing defines has a null address, so this asks whether the sanitizer is
    // linked in before calling it.
    if (__sanitizer_get_current_allocated_bytes)
        return static_cast<double>(__sanitizer_get_current_allocated_bytes());
    // glibc counts large blocks that it maps directly in hblkhd and not in uordblks, so both are
    // needed for the total.
    return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd);
}

TEST(WholeGame, APlayerWinsARoundWithEverythingThatThereIsToDo) {
    Session session;
    session.startGame();
    Player player(session, EXPERT);
    // The player works through this plan of lock outcomes, and the test ends by checking that
    // nothing is left of it.
    player.lockPlan = {Lock::Lost, Lock::Missed, Lock::Hard, Lock::Perfect};
    std::set<std::string> bonusLevels;
    bool firedLightMissile = false;
    player.onLook = [&](const Look& now) {
        if (now.overlay == "STATE_MISSION_BONUS_SUMMARY")
            bonusLevels.insert(*now.screen);
        // Stays true once set. Before second 40 no showdown has begun, so a missing missile in the
        // first mission was fired at ordinary units.
        firedLightMissile =
            firedLightMissile || (now.missiles < 5 && now.mainSeconds < 40 && now.screen == "STATE_MISSION_01");
    };

    ASSERT_TRUE(player.playUntil([](const Look& now) { return now.loop == 2 && isInPlay(now); }));
    EXPECT_EQ(bonusLevels.size(), 3U);
    EXPECT_TRUE(firedLightMissile);
    EXPECT_THAT(player.lockPlan, testing::IsEmpty());
    EXPECT_THAT(player.soundsHeard(), testing::Contains("headshot"));
    EXPECT_THAT(player.lastLook().missing, testing::IsEmpty());
}

TEST(WholeGame, GoesOnPastRoundFiveInTheMemoryThatItHadAfterRoundTwo) {
    Session session;
    session.startGame();
    Player player(session, {.reactionTime = 0, .tapInterval = 1, .aimError = 0});
    const auto bytesAfterRound = [&](int round) {
        // The loop number is already the next one when a round is over: round 2 has ended when
        // loop 3 is in play.
        EXPECT_TRUE(player.playUntil([round](const Look& now) { return now.loop == round + 1 && isInPlay(now); }));
        std::cout << "bytes after round " << round << ": " << std::lround(bytesInUse()) << '\n';
        return bytesInUse();
    };
    // Measured after round 2, so that what the first rounds load and keep is part of the baseline.
    // The same game then plays on, and may differ by 5 percent after round 5.
    const double early = bytesAfterRound(2);
    EXPECT_NEAR(bytesAfterRound(5), early, early * 0.05);
    EXPECT_THAT(player.lastLook().missing, testing::IsEmpty());
}

TEST(WholeGame, APlayerWhoDoesNothingLoses) {
    Session session;
    session.startGame();
    session.waitForOverlay("STATE_MISSION01_OUTRO_LOSE", 300);
    session.waitForOverlay("STATE_POP_UP_ERROR_3");
}

TEST(WholeGame, TheSameSeedAndTouchesGiveTheSameGame) {
    const auto play = [](std::uint64_t seed) {
        Session session({.seed = seed});
        session.startGame();
        Player player(session, HUMAN);
        std::vector<double> trace;
        player.onLook = [&](const Look& now) {
            // Each look adds score, health and number of sounds, then serial and position of every
            // unit, so a single unit out of place makes two traces differ.
            trace.insert(trace.end(), {1.0 * *now.score, 1.0 * *now.health, 1.0 * now.sounds.size()});
            for (const Look::Unit& unit : now.units)
                trace.insert(trace.end(), {1.0 * unit.serial, unit.box.x, unit.box.y});
        };
        player.playUntil([](const Look& now) { return now.screen == "STATE_MISSION_03"; });
        return trace;
    };
    const std::vector<double> first = play(7);
    EXPECT_TRUE(first == play(7));
    // Another seed must give another game; otherwise the equality above would hold even if the
    // seed were ignored.
    EXPECT_FALSE(first == play(8));
}

class MonkeyTest : public testing::TestWithParam<std::uint64_t> {};

TEST_P(MonkeyTest, CannotBreakTheGame) {
    EXPECT_NO_THROW(Monkey(GetParam()).run(8 * 60));
}

// Range leaves out its end, so the seeds are 1 to 6.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Range<std::uint64_t>(1, 7));

} // namespace
} // namespace players
