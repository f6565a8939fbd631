// The server's pace on loopback, each held to a goal that it misses only by far, so that a busy machine passes.

#include "support/Load.h"
#include "support/ManyPlayers.h"
#include "support/RankingProcess.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace {

using namespace support;

#if defined(__SANITIZE_ADDRESS__)
// Rates are divided by this margin and times multiplied by it. At 6, saveScore has to pass about
// 1,667 calls a second and keep its 99th percentile under 300 ms.
constexpr double MARGIN = 1.5 * 4;
#else
// At 1.5 the same goals become about 6,667 calls a second and 75 ms.
constexpr double MARGIN = 1.5;
#endif
constexpr int HIGHEST_SCORE = 1 << 18;

class RankingLoadTest : public testing::Test {
protected:
    // The table of 100,000 players is made once for the suite. Tests work on copies, so one test's
    // saves never reach another's.
    static void SetUpTestSuite() {
        folder = new TempFolder();
        fillWithPlayers(*folder / "ranking.db", 100'000, HIGHEST_SCORE);
    }
    static void TearDownTestSuite() { delete folder; }

    /// A server on a copy of the players, with a player "Bench N" for each key "key-N" up to `players`.
    RankingProcess& start(int players = 1, rlim_t descriptors = 0) {
        // The counter lasts as long as the suite, so no name repeats; copy_file fails if its
        // target exists.
        const std::filesystem::path copy = *folder / ("copy-" + std::to_string(++copies) + ".db");
        std::filesystem::copy_file(*folder / "ranking.db", copy);
        // Emplacing ends the server of an earlier start, so a reference from that earlier call
        // must not be used any more.
        server.emplace(copy, RankingProcess::Options{.descriptors = descriptors});
        // Name and key are built just as save() builds them, or the saves would not come from the
        // name's owner.
        for (int player = 0; player < players; ++player)
            server->call("createUserAndroid", "[\"Bench " + std::to_string(player) + "\", \"pl_PL\"]",
                         "key-" + std::to_string(player));
        return *server;
    }

    // The score grows with the round, so a player's later save is higher than the earlier ones.
    static Call save(int player, std::int64_t round) {
        return {httpPost("saveScore",
                         "[\"Bench " + std::to_string(player) + "\", " + std::to_string(HIGHEST_SCORE + round) + "]",
                         "key-" + std::to_string(player)),
                "true"};
    }
    // 7919 shares no factor with 2^18, so the scores asked for jump about and repeat only after
    // 262,144 rounds: round 33 asks for 261327, round 34 for 7102.
    static Call position(int, std::int64_t round) {
        return {httpPost("getCurrentRankingPosition", "[" + std::to_string(round * 7919 % HIGHEST_SCORE) + "]"), ""};
    }

    static inline TempFolder* folder = nullptr;
    static inline int copies = 0;
    std::optional<RankingProcess> server;
};

TEST_F(RankingLoadTest, APeerThatTakesAllItCanAndFloodsTheRankingLeavesOthersTheirCalls) {
    // As many files as the peer has connections: its last ones would have been the others' descriptors.
    constexpr int HELD = 1100;
    allowManyDescriptors();
    const RankingProcess& ranking = start(1, HELD);
    Siege peer(ranking.url(), HELD, 32, 5s);
    std::this_thread::sleep_for(1s);
    const Tally other = hammer(
        ranking.url(), 1, 3s,
        [](int, std::int64_t round) {
            const Call calls[] = {{"GET /health HTTP/1.1\r\n\r\n", "\"ok\""}, position(0, round), save(0, round)};
            return calls[round % 3];
        },
        nullptr, /*keepsConnection=*/false);
    peer.finish();

    EXPECT_EQ(other.failed, 0);
    EXPECT_GT(other.answered, 30);
    EXPECT_LT(other.percentile(0.99), 250 * MARGIN);
    EXPECT_GT(peer.flood.answered, 0) << "the peer is served too, only not first";
}

TEST_F(RankingLoadTest, KeepsThePaceOfEachCall) {
    struct Case {
        const char* name;
        int clients;
        Caller caller;
        double perSecond;
        double p99Milliseconds;
    };
    // A goal of 1e9 ms is never missed in a run of two seconds, so only saveScore is really held
    // to a time.
    const Case cases[] = {
        {"getRanking", 10,
         [](int, std::int64_t) {
             return Call{httpPost("getRanking", "[]"), ""};
         },
         20'000, 1e9},
        {"saveScore", 100, save, 10'000, 50},
        {"getCurrentRankingPosition", 10, position, 20'000, 1e9},
    };
    for (const Case& call : cases) {
        const Tally tally = hammer(start(call.clients).url(), call.clients, 2s, call.caller);
        EXPECT_EQ(tally.failed, 0) << call.name;
        EXPECT_GT(tally.perSecond(), call.perSecond / MARGIN) << call.name;
        EXPECT_LT(tally.percentile(0.99), call.p99Milliseconds * MARGIN) << call.name;
    }
}

} // namespace
