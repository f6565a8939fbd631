/*
 * Drives a NativeNetwork by hand: a request is sent, then the network is polled until the reply
 * reaches a callback. With an empty endpoint the calls go to the embedded ranking, which keeps its
 * database and key in a temporary folder; with a URL they go to a FakePeer that plays the service.
 * Constructing the network also completes the settings, from which later requests take their
 * addresses, so a test has to call start() before it asks for anything. Warnings pile up in one
 * string that tests compare or empty between runs.
 */
#include "host/network/NativeNetwork.h"
#include "support/FakePeer.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace host {
namespace {

using namespace std::chrono_literals;
using namespace support;
using namespace testing;
namespace fs = std::filesystem;

class NativeNetworkTest : public Test {
protected:
    // Calling this again ends the old network before the new one is built on the same folder,
    // which is how the tests imitate the next run of the program.
    void start(const std::string& endpoint = "") {
        settings = {.rankingEndpoint = endpoint};
        network.emplace(data, settings, [this](const std::string& line) { warnings += line + "\n"; });
    }
    // Turns the callback into a plain return value. The loop has no bound of its own and relies on
    // the network to report failures too, as a reply with status 0. The limit of 1000 bytes is set
    // here for all requests, and the oversized reply further down exceeds it by one.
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
    // The sixth poll delivers the reply, 96 ms of polled time after the call.
    EXPECT_EQ(polls, 6);
    // The second run finds the first one's files, so Anna's score is taken without registering her
    // again.
    start();
    EXPECT_EQ(call("saveScore", R"(["Anna",5])").body, "true");
    EXPECT_EQ(fs::status(data / "ranking.key").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(warnings, "");
}

TEST_F(NativeNetworkTest, DamagedFilesAreSetAsideOnceAndTheRankingStartsAfresh) {
    const std::string junk(5000, '?');
    // The pipe stands for something that is no regular file: opening one can block until another
    // process opens the other end.
    const std::vector<std::pair<std::string, std::function<void()>>> damages{
        {"junk", [&] { writeFile(data / "ranking.db", junk); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo((data / "ranking.db").c_str(), 0600), 0); }},
    };
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        fs::remove_all(data);
        fs::create_directories(data);
        writeFile(data / "ranking.key", "not a key\r\nX-Injected: 1");
        damage();
        warnings.clear();
        start();
        EXPECT_EQ(call("getRanking", "[]").body, "[]");
        EXPECT_THAT(call("createUserAndroid", R"(["Anna","pl_PL"])").body, HasSubstr("Anna"));
        EXPECT_EQ(call("getRanking", "[]").status, 200);
        // The pattern allows exactly two lines, the key's before the database's, so a repeated or
        // additional warning fails.
        EXPECT_THAT(warnings, AllOf(ContainsRegex("^[^\n]*ranking.key[^\n]*\n[^\n]*ranking.db[^\n]*\n$"),
                                    HasSubstr("ranking.db.damaged")));
        EXPECT_THAT(readFile(data / "ranking.key.damaged"), StartsWith("not a key"));
        // The pipe is set aside as well, but reading it would wait for a writer that never comes.
        if (fs::is_regular_file(data / "ranking.db.damaged")) {
            EXPECT_EQ(readFile(data / "ranking.db.damaged"), junk);
        }
        warnings.clear();
        // The replacements made after the damage have to serve the next run without a further
        // warning.
        start();
        EXPECT_EQ(call("saveScore", R"(["Anna",5])").body, "true");
        EXPECT_EQ(warnings, "");
    }
}

TEST_F(NativeNetworkTest, ADiskThatCantTakeTheRankingIsNamedOnce) {
    // As full as a disk can be for this process: no file of it may grow.
    const auto keep = std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Lowering just the soft limit lets an ordinary process raise it again afterwards.
    const rlimit full{0, before.rlim_max};
    // With SIGXFSZ ignored, a write beyond the limit fails with EFBIG instead of ending the test
    // process.
    setrlimit(RLIMIT_FSIZE, &full);
    start();
    const int first = call("getRanking", "[]").status;
    const int second = call("getRanking", "[]").status;
    // Restored before the expectations, because a failure message printed into a file would hit
    // the limit too.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, keep);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    EXPECT_THAT(warnings, ContainsRegex("ranking.db: [^\n]*\\(File too large\\)"));
    // The first and last match are the same one, so two failed calls gave a single warning.
    EXPECT_EQ(warnings.find("ranking.db:"), warnings.rfind("ranking.db:"));
    // A full disk is no sign of damage, so nothing is set aside.
    EXPECT_FALSE(fs::exists(data / "ranking.db.damaged"));
}

TEST_F(NativeNetworkTest, TheKeyGoesWithCallsOnlyAndLastsTheRunIfItCantBeKept) {
    // Sends the request back as the reply's body, which lets the test read the exact bytes that
    // went out.
    const FakePeer echo([](const std::string& request) { return httpReply(request); });
    writeFile(data, "a file where the folder should be");
    // The final slash must not be doubled: the paths expected below have a single one after
    // "game".
    start(echo.url() + "/game/");
    EXPECT_THAT(ask({settings.probeAddress}).body, AllOf(StartsWith("GET /game/health "), Not(HasSubstr("Bearer"))));
    const std::string request = call("saveScore", "[1]").body;
    EXPECT_THAT(request, AllOf(StartsWith("POST /game/HaltMurkon/saveScore "), EndsWith("[1]"),
                               ContainsRegex("Authorization: Bearer [0-9a-f]{64}\r")));
    // Equal requests mean equal Authorization headers, so the key that could not be written stays
    // the same within the run.
    EXPECT_EQ(call("saveScore", "[1]").body, request);
    EXPECT_THAT(warnings, AllOf(HasSubstr("can't write"), Not(ContainsRegex("[0-9a-f]{64}"))));
}

TEST_F(NativeNetworkTest, AnythingButAWholeTimelyReplyIsNone) {
    const std::string whole = httpReply("true");
    // In turn: silence, an empty reply, text that is not HTTP, a reply one byte short, and a body
    // of 1001 bytes against the limit of 1000.
    for (const std::optional<std::string>& reply : std::vector<std::optional<std::string>>{
             std::nullopt, "", "nonsense", whole.substr(0, whole.size() - 1), httpReply(std::string(1001, '1'))}) {
        const FakePeer peer([&](const std::string&) { return reply; });
        start(peer.url());
        // The short timeout keeps the silent case from taking the default ten seconds.
        EXPECT_EQ(call("getRanking", "[]", 300ms).status, 0) << reply.value_or("silence");
        // Emptying the warnings here makes each round prove its own.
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
