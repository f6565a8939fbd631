#pragma once

#include "support/Process.h"
#include "support/Socket.h"

#include <filesystem>

namespace support {

/// A running `murkon-ranking`, on a free port.
class RankingProcess {
public:
    struct Options {
        std::string program = MURKON_RANKING_PROGRAM;
        std::vector<std::string> arguments;
        /// The most files that it may open; 0 leaves it to the system.
        rlim_t descriptors = 0;
    };

    explicit RankingProcess(const std::filesystem::path& database) : RankingProcess(database, Options()) {}
    RankingProcess(const std::filesystem::path& database, Options options)
        : _process(commandOf(database, options), options.descriptors) {
        const std::string line = _process.readLine();
        if (line.empty())
            throw std::runtime_error("murkon-ranking ended with status " + std::to_string(stop()));
        _url = line.substr(line.rfind(' ') + 1);
    }
    RankingProcess(const RankingProcess&) = delete;
    RankingProcess& operator=(const RankingProcess&) = delete;
    ~RankingProcess() { stop(SIGKILL); }

    const std::string& url() const { return _url; }

    /// The body of the reply.
    std::string call(const std::string& method, const std::string& arguments, const std::string& key = "key") const {
        return Socket::connectTo(_url).ask(httpPost(method, arguments, key));
    }

    /// Returns the wait status, which is 0 after a clean exit.
    int stop(int signal = SIGTERM) { return _process.stop(signal); }

private:
    static std::vector<std::string> commandOf(const std::filesystem::path& database, const Options& options) {
        std::vector<std::string> command{options.program, "--listen", "127.0.0.1:0", "--db", database};
        command.insert(command.end(), options.arguments.begin(), options.arguments.end());
        return command;
    }

    Process _process;
    std::string _url;
};

} // namespace support
