#pragma once

#include "ranking/Service.h"
#include "ranking/server/WebFolder.h"

#include <chrono>

namespace ranking {

struct ServerOptions {
    /// An IP address and a port, as in "127.0.0.1:8080" or "[::1]:8080". Port 0 takes any that is free.
    std::string listen = "127.0.0.1:8080";
    /// Served beside the ranking.
    std::optional<WebFolder> web;
    /// A client is dropped if it takes longer than this to send a whole request, or to take any more of a reply.
    std::chrono::milliseconds patience = std::chrono::seconds(10);
    /// Connections at once, in all. A new one beyond that drops the one that has waited longest for its client,
    /// or is refused if every other is being answered.
    std::size_t connections = 10'000;
    /// The same from one peer: an IPv4 address, or an IPv6 network of 64 bits, which is what one host gets.
    std::size_t connectionsPerPeer = 256;
    /// The threads that speak to the clients. Each takes its share of the connections and of the limits.
    std::size_t threads = 1;
};

/// Serves a Service over HTTP, on threads that leave the database to the service's. No client is ever waited
/// for, so a slow or idle one holds up no other; a connection gets one reply at a time, and sends the next request
/// once it has taken the last reply.
class Server {
public:
    /// Starts to listen. Throws std::runtime_error, naming the address, if it can't.
    Server(Service& service, ServerOptions options);
    ~Server();

    /// As in "http://127.0.0.1:8080".
    std::string address() const;
    /// Makes SIGINT and SIGTERM stop the server.
    void stopOnSignals();
    /// Serves until stopped, on this thread and as many more as the options say.
    void run();
    /// May be called from any thread.
    void stop();

private:
    class Listener;

    std::unique_ptr<Listener> _listener;
};

} // namespace ranking
