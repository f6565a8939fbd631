#include "host/network/NativeNetwork.h"
#include "support/FakePeer.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace host {
namespace {

using namespace std::chrono_literals;
using namespace support;
using namespace testing;
namespace fs = std::filesystem;

class NativeNetworkTest : public Test {
protected:
    void start(const std::string& endpoint = "") {
        settings = {.rankingEndpoint = endpoint};
        network.emplace(data, settings, [this](const std::string& line) { warnings += line + "\n"; });
    }
    platform::HttpReply ask(platform::HttpRequest request) {
        std::optional<platform::HttpReply> answer;
        request.replyLimit = 1000;
        network->send(std::move(request), [&](const platform::HttpReply& reply) { answer = reply; });
        for (polls = 0; !answer; ++polls)
            network->poll(16ms);
        EXPECT_TRUE(network->isIdle());
        return *answer;
    }
    platform::HttpReply call(const std::string& method, const std::string& arguments,
                             std::chrono::milliseconds timeout = 10s) {
        return ask({settings.rankingEndpoint + "/HaltMurkon/" + method, arguments, true, timeout});
    }

    TempFolder folder;
    fs::path data = folder / "data";
    platform::Settings settings;
    std::optional<NativeNetwork> network;
    std::string warnings;
    int polls = 0;
};

TEST_F(NativeNetworkTest, TheEmbeddedRankingNeedsNoSetUpAndKnowsThePlayerNextTime) {
    start();
    EXPECT_EQ(ask({settings.probeAddress}).status, 200);
    EXPECT_THAT(call("createUserAndroid", R"(["Anna","pl_PL"])").body, HasSubstr("Anna"));
    EXPECT_EQ(polls, 6);
    start();
    EXPECT_EQ(call("saveScore", R"(["Anna",5])").body, "true");
    EXPECT_EQ(fs::status(data / "ranking.key").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(warnings, "");
}

TEST_F(NativeNetworkTest, DamagedFilesAreNamedAndKept) {
    writeFile(data / "ranking.key", "not a key\r\nX-Injected: 1");
    writeFile(data / "ranking.db", std::string(2000, '?'));
    start();
    EXPECT_EQ(call("getRanking", "[]").status, 0);
    EXPECT_THAT(warnings, AllOf(HasSubstr("ranking.key"), HasSubstr("ranking.db")));
    EXPECT_THAT(readFile(data / "ranking.key.damaged"), StartsWith("not a key"));
    EXPECT_EQ(readFile(data / "ranking.db"), std::string(2000, '?'));
}

TEST_F(NativeNetworkTest, TheKeyGoesWithCallsOnlyAndLastsTheRunIfItCantBeKept) {
    const FakePeer echo([](const std::string& request) { return httpReply(request); });
    writeFile(data, "a file where the folder should be");
    start(echo.url() + "/game/");
    EXPECT_THAT(ask({settings.probeAddress}).body, AllOf(StartsWith("GET /game/health "), Not(HasSubstr("Bearer"))));
    const std::string request = call("saveScore", "[1]").body;
    EXPECT_THAT(request, AllOf(StartsWith("POST /game/HaltMurkon/saveScore "), EndsWith("[1]"),
                               ContainsRegex("Authorization: Bearer [0-9a-f]{64}\r")));
    EXPECT_EQ(call("saveScore", "[1]").body, request);
    EXPECT_THAT(warnings, AllOf(HasSubstr("can't write"), Not(ContainsRegex("[0-9a-f]{64}"))));
}

TEST_F(NativeNetworkTest, AnythingButAWholeTimelyReplyIsNone) {
    const std::string whole = httpReply("true");
    for (const std::optional<std::string>& reply : std::vector<std::optional<std::string>>{
             std::nullopt, "", "nonsense", whole.substr(0, whole.size() - 1), httpReply(std::string(1001, '1'))}) {
        const FakePeer peer([&](const std::string&) { return reply; });
        start(peer.url());
        EXPECT_EQ(call("getRanking", "[]", 300ms).status, 0) << reply.value_or("silence");
        EXPECT_THAT(std::exchange(warnings, ""), HasSubstr(peer.url()));
    }
}

TEST_F(NativeNetworkTest, FollowsNoRedirectAndTakesOnlyWebAddresses) {
    const FakePeer peer([](const std::string&) { return "HTTP/1.1 307 X\r\nLocation: /elsewhere\r\n\r\n"; });
    start(peer.url());
    EXPECT_EQ(call("getRanking", "[]").status, 307);
    for (const std::string address : {"file:///etc/passwd", "localhost:8080", "http://", "embedded:"})
        EXPECT_THAT([&] { start(address); }, ThrowsMessage<std::invalid_argument>(HasSubstr(address)));
}

} // namespace
} // namespace host
