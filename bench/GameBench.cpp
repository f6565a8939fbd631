// What the game itself costs, on the scripted host, and how far a player of human limits gets.

#include "Figures.h"
#include "engine/render/Batcher.h"
#include "game/util/Layout.h"
#include "game/view/Game.h"
#include "game/view/Main.h"
#include "game/view/component/Health.h"
#include "players/Player.h"

namespace bench {
namespace {

using namespace game;
using namespace players;

constexpr int SEEDS = 50;

/// The waves of round 5 with nobody shooting, so that the field is as full as it can get.
void measureFrames() {
    Session session;
    session.startGame();
    Batcher batcher;
    double slowest = 0, mostCalls = 0, mostFill = 0;
    for (const ScreenState screen :
         {ModelLocator::STATE_MISSION_01, ModelLocator::STATE_MISSION_02, ModelLocator::STATE_MISSION_03}) {
        gameModel().loop = 5;
        model().game->setState(screen);
        session.waitUntil("play", isInPlay);

        // Ten seconds at a time, so that quiet stretches don't water the busiest down.
        while (!gameModel().currentMission->isShowTime()) {
            std::vector<double> times;
            while (times.size() < 600) {
                gameModel().health->heal(100);
                const Stopwatch stepping;
                session.step();
                const double time = stepping.seconds();
                // Sheets are measured at their first use here, and during the load in a real game.
                batcher.build(session.shell().picture(), session.screen());
                const Stopwatch batching;
                const Frame& frame = batcher.build(session.shell().picture(), session.screen());
                times.push_back(time + batching.seconds());
                mostCalls = std::max(mostCalls, static_cast<double>(frame.batches.size()));
                mostFill = std::max(mostFill, frame.filledArea / (screenWidth() * screenHeight()));
            }
            std::sort(times.begin(), times.end());
            slowest = std::max(slowest, times[times.size() * 99 / 100]);
        }
    }
    report("step and batching, 99th percentile, busiest 10 s of round 5", slowest * 1000, "ms", "at most 0.25");
    report("draw calls in the worst frame of round 5", mostCalls, "calls", "at most 50");
    report("pixels filled in the worst frame of round 5", mostFill, "screens", "at most 2.5");
}

void measureSteps() {
    Session session;
    session.startGame();
    Player player(session, EXPERT);
    const std::int64_t first = session.look().step;
    const Stopwatch watch;
    player.playUntil([](const Look& now) { return now.loop == 2; });
    report("scripted host over a round, the player's own thinking included",
           static_cast<double>(player.lastLook().step - first) / watch.seconds(), "steps/s", "at least 50000");
}

void measureDifficulty() {
    std::map<std::string, int> ends;
    for (int seed = 1; seed <= SEEDS; ++seed) {
        Session session({.seed = static_cast<std::uint64_t>(seed)});
        session.startGame();
        Player player(session, HUMAN, seed);
        const bool survived = player.playUntil([](const Look& now) { return now.loop == 6; });
        const Look& end = player.lastLook();
        ++ends[survived ? "wins round 5"
                        : "falls in round " + std::to_string(*end.loop) + ", mission " + end.screen->back()];
    }
    for (const auto& [end, count] : ends)
        report("a player of human limits " + end, count, "of 50");
}

} // namespace
} // namespace bench

int main() {
    bench::measureFrames();
    bench::measureSteps();
    bench::measureDifficulty();
}
