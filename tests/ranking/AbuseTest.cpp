#include "support/Fuzzer.h"
#include "support/RankingProcess.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <thread>

namespace {

using namespace support;
using nlohmann::json;

TEST(RankingAbuseTest, DamagedRequestsNeverFailTheServerNorTouchAnothersScore) {
    const TempFolder folder;
    RankingProcess server(folder / "ranking.db");
    server.call("createUserAndroid", R"(["Anna","pl_PL"])", "hers");
    server.call("saveScore", R"(["Anna",2147483646])", "hers");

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
        const std::string request =
            round % 2 == 0 ? httpPost(method, fuzzer.damaged(arguments))
                           : fuzzer.damaged(round % 4 == 1 ? httpPost(method, arguments) : fuzzer.pick(others));
        const Socket socket = Socket::connectTo(server.url());
        socket.send(request);
        socket.stopSending();
        ASSERT_THAT(socket.receiveAll(), testing::Not(testing::HasSubstr("HTTP/1.1 5"))) << request;
    }

    EXPECT_THAT(server.call("getRanking", "[]"),
                testing::HasSubstr(json({{"name", "Anna"}, {"locale", "pl_PL"}, {"value", 2147483646}}).dump()));
    EXPECT_EQ(server.stop(), 0);
}

TEST(RankingAbuseTest, AServerKilledWhileWritingLosesNothingThatItConfirmed) {
    const TempFolder folder;
    Fuzzer fuzzer;
    RankingProcess(folder / "ranking.db").call("createUserAndroid", R"(["Anna","pl_PL"])");
    int confirmed = 0;
    for (int round = Fuzzer::rounds(10); round > 0; --round) {
        RankingProcess server(folder / "ranking.db");
        if (confirmed > 0) {
            // The write that the kill cut short may have landed, but then whole: with its tallies.
            const int kept = json::parse(server.call("getRanking", "[]"))[0]["value"];
            ASSERT_THAT(kept, testing::AnyOf(confirmed, confirmed + 1));
            ASSERT_EQ(server.call("getCurrentRankingPosition", json::array({kept}).dump()), "1");
            ASSERT_EQ(server.call("getCurrentRankingPosition", json::array({kept - 1}).dump()), "2");
            ASSERT_EQ(server.call("getCurrentRankingPosition", "[0]"), "2");
        }
        const Socket socket = Socket::connectTo(server.url());
        const auto saveNext = [&] {
            return socket.ask(httpPost("saveScore", json({"Anna", confirmed + 1}).dump())) == "true" && ++confirmed;
        };
        ASSERT_TRUE(saveNext());
        const std::jthread writer([&] {
            while (saveNext()) {
            }
        });
        std::this_thread::sleep_for(std::chrono::microseconds(fuzzer.below(30'000)));
        server.stop(SIGKILL);
    }
}

} // namespace
