#pragma once

#include "support/Socket.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>

namespace support {

/// A running `murkon-ranking`, on a free port.
class RankingProcess {
public:
    explicit RankingProcess(const std::filesystem::path& database) {
        int output[2];
        if (pipe2(output, O_CLOEXEC) != 0 || (_id = fork()) < 0)
            throw std::runtime_error("can't start a process");
        if (_id == 0) {
            // So that a test that crashes leaves no server behind.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(output[1], STDOUT_FILENO);
            execl(MURKON_RANKING_PROGRAM, "murkon-ranking", "--listen", "127.0.0.1:0", "--db", database.c_str(),
                  nullptr);
            _exit(127);
        }
        close(output[1]);
        std::string line;
        for (char letter = 0; read(output[0], &letter, 1) == 1 && letter != '\n';)
            line += letter;
        close(output[0]);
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
    int stop(int signal = SIGTERM) {
        int status = 0;
        if (const pid_t id = std::exchange(_id, 0); id > 0) {
            kill(id, signal);
            waitpid(id, &status, 0);
        }
        return status;
    }

private:
    pid_t _id = 0;
    std::string _url;
};

} // namespace support
