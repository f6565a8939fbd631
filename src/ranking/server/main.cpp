#include "ranking/server/Server.h"

#include <sys/resource.h>

#include <iostream>

namespace {

constexpr const char* USAGE = R"(Usage: murkon-ranking --db FILE [--listen ADDRESS:PORT] [--web DIR]

Serves the Halt Murkon ranking over HTTP.

  --db FILE               the database; it is made if it isn't there
  --listen ADDRESS:PORT   where to listen (default 127.0.0.1:8080; port 0 takes a free one)
  --web DIR               also serve the files of this folder, such as the game's browser build
  --help, --version
)";

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Each client takes a descriptor, and the usual allowance of 1024 is soon used up.
void allowManyClients() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

void run(const std::vector<std::string>& arguments) {
    std::map<std::string, std::string> values{{"--db", ""}, {"--listen", ""}, {"--web", ""}};
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        if (flag == "--help" || flag == "--version") {
            std::cout << (flag == "--help" ? USAGE : "murkon-ranking " MURKON_VERSION "\n");
            return;
        }
        if (!values.contains(flag))
            throw UsageError("unknown option " + flag);
        if (++i == arguments.size() || arguments[i].empty())
            throw UsageError(flag + " needs a value");
        values[flag] = arguments[i];
    }
    if (values["--db"].empty())
        throw UsageError("--db is missing");

    ranking::ServerOptions options;
    if (!values["--listen"].empty())
        options.listen = values["--listen"];
    if (!values["--web"].empty())
        options.web.emplace(values["--web"]);

    allowManyClients();
    ranking::Service service(values["--db"]);
    ranking::Server server(service, std::move(options));
    server.stopOnSignals();
    std::cout << "listening on " << server.address() << std::endl;
    server.run();
}

} // namespace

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
