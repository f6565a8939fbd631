/*
 * Reads the command line, fits the number of connections to the file descriptors the process may
 * open, then opens the service and serves until stopped. run() does all of this in order and
 * reports trouble by throwing; main() turns that into a message and an exit code. Nothing touches
 * the database until every option has been checked.
 */
#include "ranking/server/Server.h"

#include <sys/resource.h>

#include <charconv>
#include <iostream>

namespace {

constexpr const char* USAGE = R"(Usage: murkon-ranking --db FILE [--listen ADDRESS:PORT] [--web DIR] [--connections N]
                      [--connections-per-peer N]

Serves the Halt Murkon ranking over HTTP.

  --db FILE                   the database; it is made if it isn't there
  --listen ADDRESS:PORT       where to listen (default 127.0.0.1:8080; port 0 takes a free one)
  --web DIR                   also serve the files of this folder, such as the game's browser build
  --connections N             clients at once (default 10000, or fewer if file descriptors are short)
  --connections-per-peer N    clients at once from one address, or one IPv6 /64 (default 256)
  --help, --version
)";

/// Descriptors kept for the database's files, the listener and the like.
constexpr std::size_t SPARE_DESCRIPTORS = 64;
/// The threads that read the database, for positions and the ranking.
constexpr int READERS = 4;
/// The threads that speak to the clients. Copying the ranking's replies to the sockets is most of their work.
constexpr std::size_t SPEAKERS = 2;

// Set apart from other errors so that main() can point to --help and return 2 instead of 1.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Each client takes a descriptor, and the usual allowance of 1024 is soon used up. Returns the allowance.
std::size_t allowManyClients() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 1024;
    // A process may raise its soft limit up to the hard one without privileges.
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    // Read again because setrlimit() may have failed: what is returned is the limit in force, not
    // the one asked for.
    getrlimit(RLIMIT_NOFILE, &limit);
    return limit.rlim_cur;
}

// The whole text must be digits. "12k" leaves the parser short of the end, "-1" doesn't parse as
// unsigned, and a number too large for size_t sets an error code.
std::size_t countFrom(const std::string& flag, const std::string& text) {
    std::size_t count = 0;
    const std::from_chars_result parsed = std::from_chars(text.data(), text.data() + text.size(), count);
    if (parsed.ec != std::errc() || parsed.ptr != text.data() + text.size() || count == 0)
        throw UsageError(flag + " takes a whole number above 0");
    return count;
}

/// Never more clients than there are descriptors for: a client that downloads a file takes two.
void fitToDescriptors(ranking::ServerOptions& options, std::size_t descriptors) {
    // With 1024 descriptors there is room for (1024 - 64) / 2 = 480 clients beside a web folder,
    // or 960 without one. The max() keeps the subtraction from wrapping below zero and leaves at
    // least 64 descriptors to share out.
    const std::size_t room = (std::max(descriptors, 2 * SPARE_DESCRIPTORS) - SPARE_DESCRIPTORS) / (options.web ? 2 : 1);
    if (options.connections > room) {
        std::cerr << "murkon-ranking: " << descriptors << " file descriptors (ulimit -n) allow " << room
                  << " connections, not " << options.connections << '\n';
        options.connections = room;
    }
}

void run(const std::vector<std::string>& arguments) {
    // The keys double as the list of known options. An empty value means "not given", which is why
    // an empty argument is refused below.
    std::map<std::string, std::string> values{
        {"--db", ""}, {"--listen", ""}, {"--web", ""}, {"--connections", ""}, {"--connections-per-peer", ""}};
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        if (flag == "--help" || flag == "--version") {
            std::cout << (flag == "--help" ? USAGE : "murkon-ranking " MURKON_VERSION "\n");
            return;
        }
        if (!values.contains(flag))
            throw UsageError("unknown option " + flag);
        // The end is tested first, so arguments[i] is read only if it exists. Whatever follows a
        // flag is its value, even another flag, and a repeated flag keeps its last value.
        if (++i == arguments.size() || arguments[i].empty())
            throw UsageError(flag + " needs a value");
        values[flag] = arguments[i];
    }
    if (values["--db"].empty())
        throw UsageError("--db is missing");

    ranking::ServerOptions options;
    if (!values["--listen"].empty())
        options.listen = values["--listen"];
    // Throws here if the folder is no good, before the database is opened.
    if (!values["--web"].empty())
        options.web.emplace(values["--web"]);
    if (!values["--connections"].empty())
        options.connections = countFrom("--connections", values["--connections"]);
    if (!values["--connections-per-peer"].empty())
        options.connectionsPerPeer = countFrom("--connections-per-peer", values["--connections-per-peer"]);

    options.threads = SPEAKERS;
    // Has to come after --web and --connections are read, as it depends on both. The default of
    // 10000 is cut down in the same way.
    fitToDescriptors(options, allowManyClients());
    // Declared before the server, which refers to it, and so destroyed after it.
    ranking::Service service(values["--db"], READERS);
    ranking::Server server(service, std::move(options));
    server.stopOnSignals();
    // std::endl flushes, so whoever reads the output through a pipe gets the address while run()
    // blocks.
    std::cout << "listening on " << server.address() << std::endl;
    server.run();
}

} // namespace

// UsageError has to be caught first: it is a std::exception too, and the broader handler would
// take it.
int main(int argc, char** argv) {
    try {
        run({argv + 1, argv + argc});
        return 0;
    } catch (const UsageError& error) {
        std::cerr << "murkon-ranking: " << error.what() << " (see --help)\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "murkon-ranking: " << error.what() << '\n';
        return 1;
    }
}
