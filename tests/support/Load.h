#pragma once

#include "support/Socket.h"

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace support {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// What some clients saw of a server.
struct Tally {
    std::int64_t answered = 0;
    std::int64_t failed = 0;
    double seconds = 0;
    /// How long each answered call took.
    std::vector<double> milliseconds;

    double perSecond() const { return seconds > 0 ? static_cast<double>(answered) / seconds : 0; }
    /// A failed call counts as slower than any answered one.
    double percentile(double share) const {
        std::vector<double> sorted = milliseconds;
        sorted.resize(sorted.size() + static_cast<std::size_t>(failed), 1e9);
        if (sorted.empty())
            return 0;
        const auto at = sorted.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(sorted.size() - 1));
        std::nth_element(sorted.begin(), at, sorted.end());
        return *at;
    }
    void add(const Tally& other) {
        answered += other.answered;
        failed += other.failed;
        seconds = std::max(seconds, other.seconds);
        milliseconds.insert(milliseconds.end(), other.milliseconds.begin(), other.milliseconds.end());
    }
};

/// A call and the body that must come back; an empty one takes any body of a reply with status 200.
struct Call {
    std::string request;
    std::string expected;
};

/// Gives client `client` its call of round `round`.
using Caller = std::function<Call(int client, std::int64_t round)>;

/// The patience of the game's probe, which any call here is given.
constexpr std::chrono::milliseconds PATIENCE = 3s;

/// Makes one call on `socket`, connecting it first if need be. False, with the socket closed, if it failed.
inline bool callOn(Socket& socket, const std::string& url, const char* from, const Call& call) {
    try {
        if (!socket)
            socket = Socket::connectTo(url, from, PATIENCE);
        const std::string reply = socket.receiveAfter(call.request);
        if (reply.starts_with("HTTP/1.1 200") && (call.expected.empty() || bodyOf(reply) == call.expected))
            return true;
    } catch (const std::runtime_error&) {
        // Refused, or no answer in time.
    }
    socket = Socket();
    return false;
}

/// `clients` clients that each make one call after another for `duration`, each on a connection that it keeps, or
/// on a new one for every call. A client whose call failed connects again.
inline Tally hammer(const std::string& url, int clients, Clock::duration duration, const Caller& caller,
                    const char* from = nullptr, bool keepsConnection = true) {
    const Clock::time_point start = Clock::now();
    const Clock::time_point end = start + duration;
    std::mutex mutex;
    Tally total;
    {
        std::vector<std::jthread> threads;
        for (int client = 0; client < clients; ++client) {
            threads.emplace_back([&, client] {
                Tally mine;
                Socket socket;
                for (std::int64_t round = 0; Clock::now() < end; ++round) {
                    const Call call = caller(client, round);
                    const Clock::time_point asked = Clock::now();
                    if (!keepsConnection)
                        socket = Socket();
                    if (callOn(socket, url, from, call)) {
                        ++mine.answered;
                        mine.milliseconds.push_back(
                            std::chrono::duration<double, std::milli>(Clock::now() - asked).count());
                    } else {
                        ++mine.failed;
                        std::this_thread::sleep_for(10ms);
                    }
                }
                const std::lock_guard lock(mutex);
                total.add(mine);
            });
        }
    }
    total.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return total;
}

/// As many files as this process may have.
inline void allowManyDescriptors() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

/// One peer that holds as many connections as it can get (which takes allowManyDescriptors() first), each with a
/// request that it never finishes, and floods the ranking over `flooders` more, until this goes.
class Siege {
public:
    static constexpr const char* FROM = "127.0.0.2";

    Siege(const std::string& url, int holders, int flooders, Clock::duration duration)
        : _holder([this, url, holders, duration] { hold(url, holders, duration); }),
          _flooder([this, url, flooders, duration] {
              flood = hammer(
                  url, flooders, duration,
                  [](int, std::int64_t) {
                      return Call{httpPost("getRanking", "[]"), ""};
                  },
                  FROM);
          }) {}

    /// Waits for the end.
    void finish() {
        _holder.join();
        _flooder.join();
    }

    /// The most connections that the server let it keep, and how many it lost.
    std::atomic<int> held = 0;
    std::atomic<int> lost = 0;
    Tally flood;

private:
    void hold(const std::string& url, int holders, Clock::duration duration) {
        const std::string unfinished = "GET /health HTTP/1.1\r\nX-Padding: " + std::string(8000, 'x');
        const Clock::time_point end = Clock::now() + duration;
        std::vector<Socket> sockets(static_cast<std::size_t>(holders));
        while (Clock::now() < end) {
            // Those that the server kept since the last round.
            int kept = 0;
            for (Socket& socket : sockets) {
                if (Clock::now() >= end)
                    break;
                if (socket && socket.hasClosed()) {
                    socket = Socket();
                    ++lost;
                }
                if (socket) {
                    ++kept;
                    continue;
                }
                try {
                    socket = Socket::connectTo(url, FROM, 100ms);
                    socket.send(unfinished);
                } catch (const std::runtime_error&) {
                    socket = Socket();
                }
            }
            held = std::max(held.load(), kept);
            std::this_thread::sleep_for(20ms);
        }
    }

    std::jthread _holder;
    std::jthread _flooder;
};

} // namespace support
