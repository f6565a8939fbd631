/*
 * Feeds StepClock made-up frame times and counts the steps it returns, so no real time passes. A
 * clock carries state from call to call, which is why each case builds a fresh one.
 */
#include "host/common/StepClock.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using engine::Seconds;

TEST(StepClockTest, KeepsSixtyStepsASecondOnAnyDisplay) {
    for (const double rate : {24.0, 30.0, 50.0, 59.94, 60.0, 75.0, 90.0, 120.0, 144.0}) {
        StepClock clock;
        int steps = 0;
        // The frames span 100 seconds at any rate, so 60 * 100 = 6000 steps are due; 24 Hz needs
        // 2.5 a frame on average.
        for (int frame = 0; frame <= rate * 100; ++frame)
            steps += clock.stepsDue(Seconds(frame / rate));
        EXPECT_NEAR(steps, 6000, 2) << rate << " Hz";
    }
}

TEST(StepClockTest, GivesEachWobblingFrameOfASixtyHertzDisplayOneStep) {
    for (const double phase : {0.0, 0.25, 0.5, 0.75}) {
        StepClock clock;
        clock.stepsDue(Seconds(-(1 + phase) / 60));
        clock.stepsDue(Seconds(0));
        int uneven = 0;
        for (int frame = 1; frame < 600; ++frame)
            uneven += clock.stepsDue(Seconds(frame / 60.0 + (frame % 2 ? 0.0015 : -0.0015))) != 1;
        EXPECT_LE(uneven, 1) << phase;
    }
}

TEST(StepClockTest, DoesNotRaceAfterAStallOrAPause) {
    StepClock clock;
    clock.stepsDue(Seconds(0));
    // Ten seconds hold 600 steps, but 4 are given and the rest dropped, as the next frame's single
    // step shows.
    EXPECT_EQ(clock.stepsDue(Seconds(10)), 4);
    EXPECT_EQ(clock.stepsDue(Seconds(10 + 1.0 / 60)), 1);
    clock.pause();
    EXPECT_EQ(clock.stepsDue(Seconds(20)), 1);
}

} // namespace
} // namespace host
