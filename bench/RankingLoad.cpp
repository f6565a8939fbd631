// The ranking server under load, on loopback, among a million players:
//
//   ranking-load [--server PROGRAM] [--seconds N] [siege] [ranking] [saves] [positions]
//
// Each figure comes from a server of its own, on a fresh copy of the same database. PROGRAM is the server to measure
// (by default the one built beside this), so that two builds can be compared in one run.

#include "Figures.h"
#include "MillionPlayers.h"
#include "support/Load.h"
#include "support/RankingProcess.h"

#include <iostream>
#include <map>
#include <random>

namespace {

using namespace support;

struct Setting {
    std::string program = MURKON_RANKING_PROGRAM;
    Clock::duration duration = 10s;
};

/// A server on its own copy of the million players.
class Run {
public:
    Run(const Setting& setting, rlim_t descriptors = 0)
        : _database(copyOf(bench::millionPlayers())),
          _server(_database, {.program = setting.program, .arguments = {}, .descriptors = descriptors}) {}

    const std::string& url() const { return _server.url(); }

    /// Registers players "Bench 0" and on, each with a key of its own.
    void registerPlayers(int count) const {
        for (int player = 0; player < count; ++player)
            _server.call("createUserAndroid", "[\"Bench " + std::to_string(player) + "\", \"pl_PL\"]", keyOf(player));
    }

    static std::string keyOf(int player) { return "bench-key-" + std::to_string(player); }

private:
    std::filesystem::path copyOf(const std::filesystem::path& database) {
        const std::filesystem::path copy = _folder / "ranking.db";
        std::filesystem::copy_file(database, copy);
        return copy;
    }

    TempFolder _folder;
    std::filesystem::path _database;
    RankingProcess _server;
};

Call savedScore(int player, std::int64_t round) {
    // Always a new best, which is the most work.
    const std::string arguments =
        "[\"Bench " + std::to_string(player) + "\", " + std::to_string(bench::HIGHEST_SCORE + round) + "]";
    return {httpPost("saveScore", arguments, Run::keyOf(player)), "true"};
}

Call position(int client, std::int64_t) {
    thread_local std::minstd_rand dice(static_cast<unsigned>(client + 1));
    return {httpPost("getCurrentRankingPosition", "[" + std::to_string(dice() % bench::HIGHEST_SCORE) + "]"), ""};
}

Call ranking(int, std::int64_t) {
    return {httpPost("getRanking", "[]"), ""};
}

void reportTally(const std::string& name, const Tally& tally, const char* target, const char* latencyTarget = "") {
    bench::report(name + ": calls a second", tally.perSecond(), "/s", target);
    bench::report(name + ": p99", tally.percentile(0.99), "ms", latencyTarget);
    if (tally.failed > 0)
        bench::report(name + ": failed calls", static_cast<double>(tally.failed), "");
}

/// One peer takes what connections it can and floods the ranking, while another asks for the probe, a position and
/// a save, each on a fresh connection, as the game does. The server may open as many files as the peer needs
/// connections, and no more.
void siege(const Setting& setting) {
    constexpr int HOLDERS = 1100;
    constexpr int FLOODERS = 64;
    const Run run(setting, HOLDERS);
    run.registerPlayers(1);
    Siege peer(run.url(), HOLDERS, FLOODERS, setting.duration + 2s);
    std::this_thread::sleep_for(2s);
    const Tally other = hammer(
        run.url(), 1, setting.duration,
        [](int, std::int64_t round) {
            switch (round % 3) {
            case 0:
                return Call{"GET /health HTTP/1.1\r\n\r\n", ""};
            case 1:
                return position(0, round);
            default:
                return savedScore(0, round);
            }
        },
        nullptr, /*keepsConnection=*/false);
    peer.finish();
    bench::report("siege: connections that the peer kept at most", peer.held, "");
    bench::report("siege: connections of the peer's that the server dropped", peer.lost, "");
    bench::report("siege: the peer's rankings a second", peer.flood.perSecond(), "/s");
    reportTally("siege: another client", other, "", "< 250 ms, no failure");
}

void rankings(const Setting& setting) {
    const Run run(setting);
    reportTally("getRanking, 10 connections", hammer(run.url(), 10, setting.duration, ranking), ">= 20000 /s");
}

void saves(const Setting& setting) {
    constexpr int CLIENTS = 100;
    const Run run(setting);
    run.registerPlayers(CLIENTS);
    reportTally("saveScore, 100 connections", hammer(run.url(), CLIENTS, setting.duration, savedScore), ">= 10000 /s",
                "< 50 ms");
}

void positions(const Setting& setting) {
    const Run run(setting);
    reportTally("positions among 1,000,000, 10 connections", hammer(run.url(), 10, setting.duration, position),
                ">= 20000 /s");
}

} // namespace

int main(int argc, char** argv) {
    const std::map<std::string, void (*)(const Setting&)> scenarios{
        {"siege", siege}, {"ranking", rankings}, {"saves", saves}, {"positions", positions}};
    Setting setting;
    std::vector<std::string> chosen;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--server" && i + 1 < argc)
            setting.program = argv[++i];
        else if (word == "--seconds" && i + 1 < argc)
            setting.duration = std::chrono::seconds(std::stoi(argv[++i]));
        else if (scenarios.contains(word))
            chosen.push_back(word);
        else {
            std::cerr << "usage: ranking-load [--server PROGRAM] [--seconds N] [siege] [ranking] [saves] [positions]\n";
            return 2;
        }
    }
    if (chosen.empty())
        chosen = {"siege", "ranking", "saves", "positions"};

    allowManyDescriptors();
    bench::millionPlayers();
    // Names that were there before, or added by hand, get their looks at the next start.
    const bench::Stopwatch opening;
    const ranking::Leaderboard firstStart(bench::millionPlayers());
    bench::report("first start on a million players that have no looks yet", opening.seconds(), "s");
    for (const std::string& name : chosen)
        scenarios.at(name)(setting);
}
