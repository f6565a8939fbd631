// The ranking with a million players. The targets: a position in under 1 ms, and 5,000 of them a second over HTTP.

#include "ranking/Leaderboard.h"
#include "support/RankingProcess.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace support;

constexpr int HIGHEST_SCORE = 1 << 18;
constexpr int IDLE_CONNECTIONS = 500;

/// Nearly every score up to the highest is somebody's, which is the most work for a position.
std::filesystem::path millionPlayers() {
    static const TempFolder folder;
    const std::filesystem::path file = folder / "ranking.db";
    if (!std::filesystem::exists(file)) {
        const ranking::Leaderboard schema(file);
        ranking::Database database(file);
        database.execute("PRAGMA cache_size = -200000");
        database.change("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000000) "
                        "INSERT INTO players (name, key_hash, locale, score, arrival) "
                        "SELECT 'Player ' || i, hex(randomblob(32)), 'pl_PL', abs(random() % ?1), i FROM n",
                        HIGHEST_SCORE);
    }
    return file;
}

int anyScore() {
    static std::minstd_rand dice;
    return static_cast<int>(dice() % HIGHEST_SCORE);
}

void position(benchmark::State& state) {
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
    idle.reserve(IDLE_CONNECTIONS);
    for (int i = 0; i < IDLE_CONNECTIONS; ++i)
        idle.push_back(Socket::connectTo(server.url()));
    const Socket client = Socket::connectTo(server.url());
    for (auto _ : state) {
        const std::string arguments = "[" + std::to_string(anyScore()) + "]";
        if (std::atoi(client.ask(httpPost("getCurrentRankingPosition", arguments)).c_str()) < 1) {
            state.SkipWithError("the server gave no position");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(positionOverHttp)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

} // namespace

BENCHMARK_MAIN();
