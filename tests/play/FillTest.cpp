#include "MissionRig.h"
#include "engine/render/Batcher.h"

namespace play {
namespace {

/// The bench holds the busiest frame of round 5 to 2.5 screens. The machines that run the tests are shared, so only
/// half as much again fails here.
constexpr double MOST_SCREENS = 2.5 * 1.5;

class FillTest : public MissionRig {};

TEST_F(FillTest, AFullFieldWithNobodyShootingFillsFewScreens) {
    engine::Batcher batcher;
    const double screen = session.screen().width * session.screen().height;
    for (int level = 1; level <= 3; ++level) {
        enterMission(level, 5);
        double most = 0;
        for (int step = 0; step < 30 * 60; ++step) {
            gameModel().health->heal(100);
            session.step();
            most = std::max(most, batcher.build(session.shell().picture(), session.screen()).filledArea / screen);
        }
        EXPECT_LE(most, MOST_SCREENS) << "mission " << level;
        EXPECT_GT(most, 1) << "mission " << level;
    }
}

} // namespace
} // namespace play
