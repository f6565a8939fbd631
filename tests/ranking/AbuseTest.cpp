/*
 * Runs the real ranking server as a process over a temporary database and treats it badly in two
 * ways. One test sends it damaged requests and checks that it answers none with a server error and
 * that a stored score stays as it was. The other kills it over and over while several clients
 * save, and checks after each restart that every confirmed score is still there. Both draw their
 * random choices from a Fuzzer, which also sets the number of rounds.
 */
#include "support/Fuzzer.h"
#include "support/RankingProcess.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <array>
#include <atomic>
#include <thread>

namespace {

using namespace support;
using nlohmann::json;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

TEST(RankingAbuseTest, DamagedRequestsNeverFailTheServerNorTouchAnothersScore) {
    const TempFolder folder;
    RankingProcess server(folder / "ranking.db");
    server.call("createUserAndroid", R"(["Anna","pl_PL"])", "hers");
    server.call("saveScore", R"(["Anna",2147483646])", "hers");

    // These calls aim at Anna's own entry, with another locale and a score one higher than hers,
    // but go out without the "hers" that her own calls carried. If one took effect, the ranking
    // read at the end would show it.
    const std::vector<std::pair<std::string, std::string>> calls{
        {"createUserAndroid", R"(["Anna","de_DE"])"}, {"changeFlag", R"(["Anna","de_DE"])"},
        {"saveScore", R"(["Anna",2147483647])"},      {"getRanking", "[]"},
        {"getCurrentRankingPosition", "[70000]"},
    };
    const std::vector<std::string> others{
        "GET /health?a=%20 HTTP/1.0\r\n\r\n", "HEAD /health HTTP/1.1\r\n\r\nOPTIONS * HTTP/1.1\r\n\r\n",
        "POST /HaltMurkon/getRanking HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n1\r\n[\r\n1;x=y\r\n]\r\n0\r\n\r\n"};
    Fuzzer fuzzer;
    for (int round = Fuzzer::rounds(2000); round > 0; --round) {
        const auto& [method, arguments] = fuzzer.pick(calls);
        // Even rounds damage just the arguments inside a well-formed post. Odd rounds damage the
        // whole request: round 5 a post, as 5 % 4 is 1, and round 7 one of the raw requests.
        const std::string request =
            round % 2 == 0 ? httpPost(method, fuzzer.damaged(arguments))
                           : fuzzer.damaged(round % 4 == 1 ? httpPost(method, arguments) : fuzzer.pick(others));
        const Socket socket = Socket::connectTo(server.url());
        socket.send(request);
        // Closing the sending side tells the server that no more will come, so a request cut short
        // does not leave it waiting for the rest.
        socket.stopSending();
        // Refusing a request is fine, and so is no answer at all; only a status in the five
        // hundreds fails.
        ASSERT_THAT(socket.receiveAll(), testing::Not(testing::HasSubstr("HTTP/1.1 5"))) << request;
    }

    // The text is compared as it stands. The json library writes an object's keys in sorted order,
    // so the server has to send locale, name and value in that order.
    EXPECT_THAT(server.call("getRanking", "[]"),
                testing::HasSubstr(json({{"name", "Anna"}, {"locale", "pl_PL"}, {"value", 2147483646}}).dump()));
    EXPECT_EQ(server.stop(), 0);
}

TEST(RankingAbuseTest, AServerKilledWhileWritingLosesNothingThatItConfirmed) {
    // Several at once, whose saves share commits.
    constexpr int WRITERS = 4;
    const TempFolder folder;
    Fuzzer fuzzer;
    const auto nameOf = [](int writer) { return "Writer " + std::to_string(writer); };
    for (int writer = 0; writer < WRITERS; ++writer)
        RankingProcess(folder / "ranking.db").call("createUserAndroid", json({nameOf(writer), "pl_PL"}).dump());
    std::array<std::atomic<int>, WRITERS> confirmed{};
    for (int round = Fuzzer::rounds(10); round > 0; --round) {
        RankingProcess server(folder / "ranking.db");
        // The writes that the kill cut short may have landed, but then whole: with their tallies.
        std::array<int, WRITERS> kept{};
        for (const json& entry : json::parse(server.call("getRanking", "[]"))) {
            for (int writer = 0; writer < WRITERS; ++writer) {
                if (entry["name"] == nameOf(writer))
                    kept[writer] = entry["value"];
            }
        }
        for (int writer = 0; writer < WRITERS; ++writer) {
            // A writer sends its next save only after the last was confirmed, so at most one is
            // open at the kill. With 12 confirmed, the database may hold 12 or 13.
            ASSERT_THAT(kept[writer], testing::AnyOf(confirmed[writer].load(), confirmed[writer] + 1)) << writer;
            const auto higher =
                std::count_if(kept.begin(), kept.end(), [&](int score) { return score > kept[writer]; });
            // The position is one more than the number of strictly higher scores, so equal scores
            // share it: 5, 5, 3 and 1 stand at 1, 1, 3 and 4.
            ASSERT_EQ(server.call("getCurrentRankingPosition", json::array({kept[writer]}).dump()),
                      std::to_string(1 + higher));
            // An unconfirmed save that did land is taken over here, so that the next one is again
            // higher than what is stored.
            confirmed[writer] = kept[writer];
        }

        std::atomic<int> started = 0;
        // Declared after the server and the counter, so the threads are joined before either of
        // these is destroyed.
        std::vector<std::jthread> writers;
        for (int writer = 0; writer < WRITERS; ++writer) {
            writers.emplace_back([&, writer] {
                const Socket socket = Socket::connectTo(server.url());
                for (bool isFirst = true;; isFirst = false) {
                    const json save = {nameOf(writer), confirmed[writer] + 1};
                    // The writers have no stop signal: they run until an answer is not "true",
                    // which is what the kill brings about.
                    if (socket.ask(httpPost("saveScore", save.dump())) != "true")
                        return;
                    ++confirmed[writer];
                    // Adds 1 for a writer's first confirmed save and 0 for later ones, so started
                    // counts writers and not saves.
                    started += isFirst;
                }
            });
        }
        for (const Clock::time_point end = Clock::now() + 5s; started < WRITERS && Clock::now() < end;)
            std::this_thread::sleep_for(1ms);
        ASSERT_EQ(started, WRITERS);
        // A random delay of less than 30 ms moves the kill to a different point of the writing in
        // each round.
        std::this_thread::sleep_for(std::chrono::microseconds(fuzzer.below(30'000)));
        // SIGKILL cannot be caught, so the server gets no chance to finish or flush anything.
        server.stop(SIGKILL);
    }
}

} // namespace
