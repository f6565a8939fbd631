#pragma once

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace support {

/// A running program whose standard output can be read. It ends when this goes.
class Process {
public:
    /// `descriptors`, if not 0, is the most files that the program may open.
    explicit Process(std::vector<std::string> command, rlim_t descriptors = 0) {
        std::vector<char*> arguments;
        for (std::string& word : command)
            arguments.push_back(word.data());
        arguments.push_back(nullptr);

        int output[2];
        if (pipe2(output, O_CLOEXEC) != 0 || (_id = fork()) < 0)
            throw std::runtime_error("can't start " + command[0]);
        if (_id == 0) {
            // So that a test that crashes leaves nothing behind.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            const rlimit limit{descriptors, descriptors};
            if (descriptors > 0)
                setrlimit(RLIMIT_NOFILE, &limit);
            dup2(output[1], STDOUT_FILENO);
            execvp(arguments[0], arguments.data());
            _exit(127);
        }
        close(output[1]);
        _output = output[0];
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() {
        stop();
        close(_output);
    }

    /// Empty at the end of the output.
    std::string readLine() const {
        std::string line;
        for (char letter = 0; read(_output, &letter, 1) == 1 && letter != '\n';)
            line += letter;
        return line;
    }

    /// These return the wait status, which is 0 after a clean exit.
    int wait() {
        int status = 0;
        if (const pid_t id = std::exchange(_id, 0); id > 0)
            waitpid(id, &status, 0);
        return status;
    }
    int stop(int signal = SIGTERM) {
        if (_id > 0)
            kill(_id, signal);
        return wait();
    }

private:
    pid_t _id = 0;
    int _output = -1;
};

} // namespace support
