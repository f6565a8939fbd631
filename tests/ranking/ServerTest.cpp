/*
 * Talks to a running Server over real loopback sockets and checks the bytes that come back. The
 * fixture lays out a small site with forbidden files in and beside it, then runs the server on its
 * own thread over a fresh database. Most tests send one raw request through exchange() or get()
 * and match the whole reply, headers included; those about connections hold Sockets open
 * themselves. The server's thread returns only after stop(), so whoever starts a server has to
 * stop it before its thread is joined.
 */
#include "ranking/server/Server.h"
#include "support/Socket.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <thread>

namespace ranking {
namespace {

using namespace std::chrono_literals;
using namespace support;
using namespace testing;

class ServerTest : public Test {
protected:
    ServerTest() {
        writeFile(folder / "site/index.html", "<p>play");
        writeFile(folder / "site/a b/game.wasm", "plain");
        writeFile(folder / "site/a b/game.wasm.gz", "packed");
        writeFile(folder / "site/.hidden", "secret");
        writeFile(folder / "site-private/notes.txt", "secret");
        // The link lies inside the site but its target does not, so checking the path's text alone
        // would let it through.
        std::filesystem::create_symlink(folder / "site-private/notes.txt", folder / "site/link.txt");
        server.emplace(service, ServerOptions{"127.0.0.1:0", WebFolder(folder / "site"), 500ms});
        thread = std::jthread([this] { server->run(); });
    }
    // Must come before the members go: the jthread's destructor joins, and run() doesn't watch the
    // thread's stop token, so without this the join would wait forever.
    ~ServerTest() override { server->stop(); }

    Socket connect() const { return Socket::connectTo(server->address()); }
    // Ending the sending side tells the server that no further request will come on this
    // connection, while the reply can still be read.
    std::string exchange(const std::string& request) const {
        const Socket socket = connect();
        socket.send(request);
        socket.stopSending();
        return socket.receiveAll();
    }
    // Each header passed in must bring its own line end, since the blank line that closes the head
    // follows directly.
    std::string get(const std::string& path, const std::string& headers = "") const {
        return exchange("GET " + path + " HTTP/1.1\r\n" + headers + "\r\n");
    }

    TempFolder folder;
    Service service{folder / "ranking.db"};
    std::optional<Server> server;
    // Declared last, so it is joined first, while the server and the service that it uses still
    // exist.
    std::jthread thread;
};

TEST_F(ServerTest, CarriesCallsAndTheirKeyOverOneConnection) {
    const Socket socket = connect();
    EXPECT_THAT(socket.ask(httpPost("createUserAndroid", R"(["Anna","pl_PL"])", "mine")), HasSubstr("Anna"));
    EXPECT_EQ(socket.ask(httpPost("saveScore", R"(["Anna",7])", "theirs")), "false");
    EXPECT_EQ(socket.ask(httpPost("saveScore", R"(["Anna",7])", "mine")), "true");
    // One score, Anna's 7, is above 6, so a 6 would be second.
    EXPECT_EQ(socket.ask(httpPost("getCurrentRankingPosition", "[6]")), "2");
}

TEST_F(ServerTest, APageFromElsewhereMayCall) {
    EXPECT_THAT(exchange("OPTIONS /HaltMurkon/saveScore HTTP/1.1\r\n\r\n"),
                AllOf(StartsWith("HTTP/1.1 204"), HasSubstr("Access-Control-Allow-Origin: *"),
                      HasSubstr("Access-Control-Allow-Headers: Authorization, Content-Type")));
    EXPECT_THAT(get("/health"), AllOf(StartsWith("HTTP/1.1 200"), HasSubstr("Access-Control-Allow-Origin: *")));
}

TEST_F(ServerTest, RefusesWhatIsNotARequestOrTooLong) {
    EXPECT_THAT(exchange("\x16\x03\x01 hello\r\n\r\n"), StartsWith("HTTP/1.1 400"));
    // No body is ever sent, so the refusal has to rest on the announced length alone.
    EXPECT_THAT(exchange("POST /HaltMurkon/getRanking HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n"),
                StartsWith("HTTP/1.1 413"));
}

TEST_F(ServerTest, DropsAClientThatDribblesAndServesOthersMeanwhile) {
    const Socket idle = connect();
    const Socket slow = connect();
    slow.send("GET /health HTTP/1.1\r\nX-Padding: ");
    int sent = 0;
    // Sending everything would take at least 5 seconds, ten times the 500 ms that the fixture
    // gives the server. The loop should end early, by a failed send.
    for (; sent < 200 && slow.send("x"); ++sent) {
        ASSERT_THAT(get("/health"), StartsWith("HTTP/1.1 200"));
        std::this_thread::sleep_for(25ms);
    }
    EXPECT_LT(sent, 200);
    EXPECT_EQ(idle.receiveAll(), "");
}

TEST_F(ServerTest, ServesTheSiteWithItsTypesAndPackedWhereAccepted) {
    EXPECT_THAT(get("/?ranking=x"), AllOf(HasSubstr("Content-Type: text/html"), EndsWith("<p>play")));
    // "<p>play" is 7 bytes. HEAD announces that length but ends at the blank line, without the
    // body.
    EXPECT_THAT(exchange("HEAD / HTTP/1.1\r\n\r\n"), AllOf(HasSubstr("Content-Length: 7"), EndsWith("\r\n\r\n")));
    EXPECT_THAT(get("/a%20b/game.wasm", "Accept-Encoding: br, gzip\r\n"),
                AllOf(HasSubstr("application/wasm"), HasSubstr("Content-Encoding: gzip"), EndsWith("packed")));
    // In HTTP, q=0 means "not acceptable", so finding the word gzip in the header is not enough to
    // send the packed file.
    for (const std::string accepted : {"", "Accept-Encoding: br, gzip;q=0\r\n"})
        EXPECT_THAT(get("/a%20b/game.wasm", accepted), AllOf(Not(HasSubstr("gzip")), EndsWith("plain")));

    // Compared with EXPECT_TRUE, as a failing EXPECT_EQ would print millions of characters.
    const std::string large(5'000'000, 'x');
    // Written while the server runs, so it has to be found without a restart.
    writeFile(folder / "site/large.png", large);
    EXPECT_TRUE(bodyOf(get("/large.png")) == large);
}

TEST_F(ServerTest, NoPathLeavesTheSite) {
    const std::string outside = folder / "site-private/notes.txt";
    // Escapes count once decoded: "/a%20b%2f..%2f..%2franking.db" is "/a b/../../ranking.db", the
    // database beside the site. "-private/notes.txt" would reach the neighbouring folder if it
    // were simply glued to the site's path.
    for (const std::string& path : std::vector<std::string>{
             "/../ranking.db", "/%2e%2e/ranking.db", "/a%20b%2f..%2f..%2franking.db", "-private/notes.txt", outside,
             "/" + outside, "/link.txt", "/.hidden", "/index.html%00.png", "/a%20b", "/a%20b/", "/%", "/%zz"})
        EXPECT_THAT(get(path), StartsWith("HTTP/1.1 404")) << path;
}

TEST_F(ServerTest, MakesRoomByDroppingTheQuietestOfThePeerOrOfAll) {
    // Three from each of two peers may be open at once, and four in all.
    Server small(service, {.listen = "127.0.0.1:0", .connections = 4, .connectionsPerPeer = 3});
    // Joined before `small` is destroyed, and only after small.stop() below. An ASSERT that left
    // the test early would skip that stop and hang here, so the checks are EXPECTs.
    const std::jthread serving([&] { small.run(); });
    // The request lacks its blank line, so the server keeps waiting for the rest. The pause also
    // sets the connections' last activity apart, which decides who is quietest.
    const auto open = [&](const char* from) {
        Socket socket = Socket::connectTo(small.address(), from, 2s);
        socket.send("GET /health HTTP/1.1\r\n");
        std::this_thread::sleep_for(50ms);
        return socket;
    };
    const auto isDropped = [](const Socket& socket) {
        std::this_thread::sleep_for(50ms);
        return socket.hasClosed();
    };
    std::vector<Socket> first;
    for (int i = 0; i < 3; ++i)
        first.push_back(open("127.0.0.2"));
    const Socket fourth = open("127.0.0.2");
    EXPECT_TRUE(isDropped(first[0])) << "the peer's quietest, for its fourth";
    EXPECT_FALSE(isDropped(first[1]));

    // Now first[1], first[2], fourth and this one are open: four in all, which is still allowed.
    const Socket other = open("127.0.0.3");
    EXPECT_FALSE(isDropped(first[1]));

    const Socket asking = Socket::connectTo(small.address(), "127.0.0.4", 2s);
    EXPECT_EQ(asking.ask("GET /health HTTP/1.1\r\n\r\n"), "\"ok\"");
    EXPECT_TRUE(isDropped(first[1])) << "the quietest of all, for the fifth in all";
    EXPECT_FALSE(isDropped(fourth));
    EXPECT_FALSE(isDropped(other));
    small.stop();
}

TEST_F(ServerTest, NamesAnAddressThatItCantListenOn) {
    const std::string taken = server->address().substr(std::size("http://") - 1);
    // In turn: a port that the fixture's server holds, no host, a port above 65535, and a host
    // name that should not resolve.
    for (const std::string& address : std::vector<std::string>{taken, "8080", "127.0.0.1:70000", "nowhere:80"})
        EXPECT_THAT([&] { Server(service, {.listen = address}); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(address)));
}

} // namespace
} // namespace ranking
