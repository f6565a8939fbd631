#pragma once

#include "support/Socket.h"

#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace support {

/// An HTTP server that says whatever a test wants it to.
class FakePeer {
public:
    /// Runs on the peer's thread. It gives the bytes to send before hanging up, or nothing to leave the caller waiting.
    using Script = std::function<std::optional<std::string>(const std::string& request)>;

    explicit FakePeer(Script script) : _thread([this, script = std::move(script)] { serve(script); }) {}
    ~FakePeer() { _listener.stopListening(); }

    std::string url() const { return _listener.url(); }

private:
    void serve(const Script& script) const {
        std::vector<Socket> leftWaiting;
        while (Socket caller = _listener.accept()) {
            if (const std::optional<std::string> reply = script(caller.receiveMessage()))
                caller.send(*reply);
            else
                leftWaiting.push_back(std::move(caller));
        }
    }

    Socket _listener = Socket::listenAnywhere();
    std::jthread _thread;
};

} // namespace support
