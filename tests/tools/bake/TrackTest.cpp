#include "bake/Track.h"

#include <gtest/gtest.h>

namespace bake {
namespace {

TEST(TrackTest, Interpolates) {
    const struct {
        const char* keys;
        Ease ease;
        int period;
        double frame, expected;
    } cases[] = {
        {"7", Ease::Smooth, 8, 3, 7},
        {"0:0 4:16", Ease::Linear, 8, 6, 8},  // On its way back to the first key.
        {"0:0 4:16", Ease::Linear, 0, 6, 16}, // Holding.
        {"2:0 6:16", Ease::Linear, 8, 1, 4},  // Still coming from the turn before.
        {"0:0 8:360", Ease::Linear, 8, 7, 315},
        {"0:0 4:16", Ease::In, 0, 1, 1},
        {"0:0 4:16", Ease::Out, 0, 1, 7},
        {"0:0 4:16", Ease::Step, 0, 3, 0},
        {"0:0 4:16", Ease::Smooth, 8, 1, 2.5},
        {"0:0 4:4 8:8 12:12", Ease::Smooth, 0, 5, 5}, // No halt at a key on the way.
        {"0:0 1:9 5:9 6:0", Ease::Smooth, 0, 2, 9},   // No overshoot.
    };
    for (const auto& [keys, ease, period, frame, expected] : cases)
        EXPECT_DOUBLE_EQ(Track(keys, true, ease, "").numberAt(frame, period), expected) << keys << " at " << frame;
}

TEST(TrackTest, SwitchesAtItsKeys) {
    const Track track("2:yes 4:no", false, Ease::Smooth, "");
    EXPECT_EQ(track.wordAt(3, 6), "yes");
    EXPECT_EQ(track.wordAt(1, 6), "no");
    EXPECT_EQ(track.wordAt(1, 0), std::nullopt);
}

} // namespace
} // namespace bake
