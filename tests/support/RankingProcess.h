#pragma once

#include "support/Process.h"
#include "support/Socket.h"

#include <filesystem>

namespace support {

/// A running `murkon-ranking`, on a free port.
class RankingProcess {
public:
    explicit RankingProcess(const std::filesystem::path& database)
        : _process({MURKON_RANKING_PROGRAM, "--listen", "127.0.0.1:0", "--db", database}) {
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
    Process _process;
    std::string _url;
};

} // namespace support
