// The ranking with a million players. The targets: a position in under 1 ms, and 5,000 of them a second over HTTP.

#include "MillionPlayers.h"
#include "support/RankingProcess.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace support;

using bench::HIGHEST_SCORE;
using bench::millionPlayers;

constexpr int IDLE_CONNECTIONS = 500;

int anyScore() {
    // Seeded by default, so each run of the program draws the same sequence of scores.
    static std::minstd_rand dice;
    return static_cast<int>(dice() % HIGHEST_SCORE);
}

void position(benchmark::State& state) {
    // Opened before the timed loop, so that opening the database stays out of the figure.
    ranking::Leaderboard leaderboard(millionPlayers());
    for (auto _ : state)
        benchmark::DoNotOptimize(leaderboard.positionOf(anyScore()));
}
BENCHMARK(position)->Unit(benchmark::kMillisecond);

void bestThousand(benchmark::State& state) {
    ranking::Leaderboard leaderboard(millionPlayers());
    for (auto _ : state)
        benchmark::DoNotOptimize(leaderboard.best(1000));
}
BENCHMARK(bestThousand)->Unit(benchmark::kMillisecond);

/// One client, which waits for each reply before it asks again.
void positionOverHttp(benchmark::State& state) {
    const RankingProcess server(millionPlayers());
    std::vector<Socket> idle;
    // These connections stay open and silent throughout, so the server carries 500 of them besides
    // the one that asks.
    idle.reserve(IDLE_CONNECTIONS);
    for (int i = 0; i < IDLE_CONNECTIONS; ++i)
        idle.push_back(Socket::connectTo(server.url()));
    const Socket client = Socket::connectTo(server.url());
    for (auto _ : state) {
        const std::string arguments = "[" + std::to_string(anyScore()) + "]";
        // Positions count from 1, and atoi gives 0 for a reply that doesn't begin with a number,
        // so an empty or garbled reply ends the run too.
        if (std::atoi(client.ask(httpPost("getCurrentRankingPosition", arguments)).c_str()) < 1) {
            state.SkipWithError("the server gave no position");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
// Real time counts because the client mostly waits on its socket, which takes hardly any processor
// time here.
BENCHMARK(positionOverHttp)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

} // namespace

BENCHMARK_MAIN();
