// What the desktop game costs in a real window. Its argument is the time at which it was started, in nanoseconds
// since 1970, so that the loading of its libraries counts too.

#include "Figures.h"
#include "game/view/Game.h"
#include "game/view/Main.h"
#include "game/view/component/ASpawner.h"
#include "game/view/component/Health.h"
#include "game/view/component/mission/SneakPeek.h"
#include "host/desktop/DesktopHost.h"
#include "host/native/Folders.h"

#include <sys/resource.h>

namespace bench {
namespace {

using namespace game;

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

template <class Condition>
void runUntil(host::DesktopHost& host, Condition isSo) {
    while (!isSo())
        host.advance();
}

/// Faster than real time, with the player kept alive.
template <class Condition>
void hurryUntil(host::DesktopHost& host, Condition isSo) {
    for (int step = 0; !isSo(); ++step) {
        if (gameModel().currentMission)
            gameModel().health->heal(100);
        host.shell().step();
        if (step % 30 == 0)
            host.advance();
    }
}

/// Through everything that a mission shows: its waves, a bonus level, its boss and its outro.
void playToWin(host::DesktopHost& host) {
    const Handle<AMission> mission = gameModel().currentMission;
    hurryUntil(host, [&] { return mission->mainSeconds == 5; });
    while (!mission->isBonus())
        gameModel().updateStar();
    hurryUntil(host, [&] { return mission->isShowTime(); });
    mission->enemySpawner->stopSpawning(true);
    hurryUntil(host, [&] { return mission->isShowtimeStarted; });
    while (!mission->isBossKilled)
        gameModel().currentBoss->perfect();
    hurryUntil(host, [] { return model().sneakPeek->state.text.ends_with("_WIN"); });
    host.draw();
}

} // namespace
} // namespace bench

int main(int argc, char** argv) {
    using namespace bench;
    if (argc != 2)
        return 2;
    const host::TemporaryFolder data;
    host::DesktopOptions options;
    options.dataFolder = data.path();
    host::DesktopHost host(options);
    host.draw();
    const Seconds startUp = std::chrono::system_clock::now().time_since_epoch() - 1ns * std::stoll(argv[1]);
    report("start to first picture", startUp.count(), "s", "at most 0.9");

    const Stopwatch firstLoad;
    runUntil(host, [] { return model().state == ModelLocator::STATE_INTRO; });
    report("first picture to intro", firstLoad.seconds(), "s");
    hurryUntil(host, [] { return model().state == ModelLocator::STATE_LOADER; });
    runUntil(host, [] { return model().state == ModelLocator::STATE_MAIN_MENU; });

    Stopwatch load;
    model().startGame();
    for (int level = 1; level <= 3; ++level) {
        runUntil(host, [] { return model().backgroundAssetsReady; });
        // The last sheets reach the GPU here.
        host.advance();
        report("load of mission " + std::to_string(level), load.seconds(), "s", "at most 2");
        const Handle<AMission> mission = gameModel().currentMission;
        playToWin(host);
        load = {};
        mission->levelComplete();
    }
    report("peak memory over the intro and a round", peakMegabytes(), "MB", "at most 350");
}
