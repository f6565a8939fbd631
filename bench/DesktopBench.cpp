// What the desktop game costs in a real window. Its first argument names what to measure, and the second is the time
// at which it was started, in nanoseconds since 1970, so that the loading of its libraries counts too.
//
//   start   from the start to the intro's first scene, then the longest frame of the intro's first seconds
//   intro   the longest frame of the whole intro, in real time, as each scene's pictures are made during the last
//   title   the intro tapped away as soon as it shows, and the main menu for a few seconds
//   play    the title, then mission 1's load and intro, and play for a few seconds
//   round   the intro and a whole round, faster than real time
//
// Peak memory is for whoever runs it to measure from outside, as it is measured for other programs.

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
using Clock = std::chrono::steady_clock;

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

/// In real time; gives the longest time between two frames, in seconds.
template <class Condition>
double longestFrameUntil(host::DesktopHost& host, Condition isSo) {
    Clock::time_point last = Clock::now();
    double longest = 0;
    while (!isSo()) {
        host.advance();
        const Clock::time_point now = Clock::now();
        longest = std::max(longest, std::chrono::duration<double>(now - last).count());
        last = now;
    }
    return longest;
}

/// In real time; gives the longest time between two frames, in seconds.
double runFor(host::DesktopHost& host, Seconds length) {
    const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(length);
    return longestFrameUntil(host, [&] { return Clock::now() >= end; });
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

bool isIntro() {
    return model().state == ModelLocator::STATE_INTRO;
}

void tapAway(host::DesktopHost& host) {
    const engine::Point middle = host.shell().overlay().area().center();
    for (const platform::TouchPhase phase : {platform::TouchPhase::Began, platform::TouchPhase::Ended})
        host.shell().touch({0, phase, middle.x, middle.y});
}

void reachTitle(host::DesktopHost& host) {
    runUntil(host, isIntro);
    tapAway(host);
    runUntil(host, [] { return model().state == ModelLocator::STATE_MAIN_MENU; });
    report("longest frame of the main menu's first 3 s", runFor(host, 3s) * 1000, "ms", "at most 50");
}

template <class Elapsed>
void measureStart(host::DesktopHost& host, Elapsed sinceStart) {
    runUntil(host, isIntro);
    // That advance drew the scene too.
    report("start to the intro's first scene", sinceStart().count(), "s", "at most 0.8");
    report("longest frame of the intro's first 5 s", runFor(host, 5s) * 1000, "ms", "at most 50");
}

void measureIntro(host::DesktopHost& host) {
    runUntil(host, isIntro);
    double longest = 0;
    while (isIntro())
        longest = std::max(longest, runFor(host, 1s));
    report("longest frame of the whole intro", longest * 1000, "ms", "at most 50");
}

void measurePlay(host::DesktopHost& host) {
    reachTitle(host);
    model().startGame();
    const Stopwatch load;
    runUntil(host, [] { return model().sneakPeek->state == SneakPeek::STATE_MISSION01_INTRO; });
    // The units' pictures are made meanwhile.
    const double longest = longestFrameUntil(host, [] { return model().sneakPeek->state == SneakPeek::STATE_HIDE; });
    report("load of mission 1 and its intro", load.seconds(), "s");
    report("longest frame of mission 1's intro", longest * 1000, "ms", "at most 50");
    hurryUntil(host, [] { return gameModel().currentMission->mainSeconds == 3; });
    report("longest frame of 5 s in play", runFor(host, 5s) * 1000, "ms", "at most 50");
}

void measureRound(host::DesktopHost& host) {
    runUntil(host, isIntro);
    hurryUntil(host, [] { return model().state == ModelLocator::STATE_LOADER; });
    runUntil(host, [] { return model().state == ModelLocator::STATE_MAIN_MENU; });

    Stopwatch load;
    model().startGame();
    for (int level = 1; level <= 3; ++level) {
        // The card stays until the last sheets are made.
        runUntil(host, [&] { return model().backgroundAssetsReady && !host.shell().runtime().sheets().isWaiting(); });
        report("load of mission " + std::to_string(level), load.seconds(), "s", "at most 2");
        const Handle<AMission> mission = gameModel().currentMission;
        playToWin(host);
        load = {};
        mission->levelComplete();
    }
    report("peak memory over the intro and a round", peakMegabytes(), "MB", "at most 350");
}

} // namespace
} // namespace bench

int main(int argc, char** argv) {
    using namespace bench;
    if (argc != 3)
        return 2;
    const std::string what = argv[1];
    const host::TemporaryFolder data;
    host::DesktopOptions options;
    options.dataFolder = data.path();
    host::DesktopHost host(options);
    host.draw();
    const auto sinceStart = [&] {
        return Seconds(std::chrono::system_clock::now().time_since_epoch() - 1ns * std::stoll(argv[2]));
    };
    report("start to first picture", sinceStart().count(), "s");

    if (what == "start") {
        measureStart(host, sinceStart);
    } else if (what == "intro") {
        measureIntro(host);
    } else if (what == "title") {
        reachTitle(host);
    } else if (what == "play") {
        measurePlay(host);
    } else if (what == "round") {
        measureRound(host);
    } else {
        return 2;
    }
}
