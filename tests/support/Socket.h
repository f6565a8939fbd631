#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <string>
#include <utility>

namespace support {

inline std::string httpPost(const std::string& method, const std::string& arguments, const std::string& key = "key") {
    return "POST /HaltMurkon/" + method + " HTTP/1.1\r\nAuthorization: Bearer " + key +
           "\r\nContent-Length: " + std::to_string(arguments.size()) + "\r\n\r\n" + arguments;
}

inline std::string httpReply(const std::string& body, int status = 200) {
    return "HTTP/1.1 " + std::to_string(status) +
           " X\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

inline std::string bodyOf(const std::string& message) {
    const std::size_t gap = message.find("\r\n\r\n");
    return gap == std::string::npos ? "" : message.substr(gap + 4);
}

/// A blocking TCP socket on loopback, for speaking HTTP by hand, and badly if need be.
class Socket {
public:
    /// None yet.
    Socket() = default;
    Socket(Socket&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
    Socket& operator=(Socket&& other) noexcept {
        std::swap(_descriptor, other._descriptor);
        return *this;
    }
    ~Socket() { close(_descriptor); }

    /// `url` ends in the port. `from` is a loopback address of this machine, such as 127.0.0.2, which the server
    /// then takes for another peer.
    static Socket connectTo(const std::string& url, const char* from = nullptr,
                            std::chrono::milliseconds patience = {}) {
        return open(connect, std::stoi(url.substr(url.rfind(':') + 1)), from, patience);
    }

    static Socket listenAnywhere() {
        Socket socket = open(bind, 0);
        listen(socket._descriptor, SOMAXCONN);
        return socket;
    }

    std::string url() const {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        getsockname(_descriptor, reinterpret_cast<sockaddr*>(&address), &size);
        return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }

    Socket accept() const { return Socket(accept4(_descriptor, nullptr, nullptr, SOCK_CLOEXEC)); }
    explicit operator bool() const { return _descriptor >= 0; }

    bool send(const std::string& bytes) const {
        return ::send(_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }
    void stopSending() const { shutdown(_descriptor, SHUT_WR); }
    /// Whether the peer has hung up, without waiting.
    bool hasClosed() const {
        char byte = 0;
        const ssize_t size = recv(_descriptor, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
        return size == 0 || (size < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
    }

    /// Makes a connect, send or receive that waits longer than this give up, as if the peer had hung up.
    void limitWaits(std::chrono::milliseconds patience) const {
        const timeval time{patience.count() / 1000, static_cast<suseconds_t>(patience.count() % 1000 * 1000)};
        setsockopt(_descriptor, SOL_SOCKET, SO_RCVTIMEO, &time, sizeof time);
        setsockopt(_descriptor, SOL_SOCKET, SO_SNDTIMEO, &time, sizeof time);
    }
    /// Wakes a thread that waits in accept().
    void stopListening() const { shutdown(_descriptor, SHUT_RDWR); }

    /// One whole request or reply; empty if the peer hangs up first.
    std::string receiveMessage() const {
        constexpr std::string_view LENGTH = "Content-Length: ";
        for (std::string message; receiveMore(message);) {
            const std::size_t gap = message.find("\r\n\r\n");
            const std::size_t header = message.find(LENGTH);
            if (gap != std::string::npos &&
                (header > gap ||
                 message.size() >= gap + 4 + std::strtoul(&message[header + LENGTH.size()], nullptr, 10)))
                return message;
        }
        return "";
    }

    /// Everything until the peer hangs up.
    std::string receiveAll() const {
        std::string bytes;
        while (receiveMore(bytes)) {
        }
        return bytes;
    }

    /// The whole reply; empty if there is none.
    std::string receiveAfter(const std::string& request) const { return send(request) ? receiveMessage() : ""; }

    /// The body of the reply.
    std::string ask(const std::string& request) const {
        send(request);
        return bodyOf(receiveMessage());
    }

private:
    explicit Socket(int descriptor) : _descriptor(descriptor) {}

    static Socket open(int (*attach)(int, const sockaddr*, socklen_t), int port, const char* from = nullptr,
                       std::chrono::milliseconds patience = {}) {
        Socket result(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        if (patience.count() > 0)
            result.limitWaits(patience);
        if (from) {
            sockaddr_in source{AF_INET, 0, {}, {}};
            inet_pton(AF_INET, from, &source.sin_addr);
            if (bind(result._descriptor, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0)
                throw std::runtime_error(std::string("can't speak from ") + from);
        }
        const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}, {}};
        if (attach(result._descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("no socket at port " + std::to_string(port));
        return result;
    }

    bool receiveMore(std::string& bytes) const {
        char buffer[16384];
        const ssize_t size = recv(_descriptor, buffer, sizeof buffer, 0);
        if (size > 0)
            bytes.append(buffer, static_cast<std::size_t>(size));
        return size > 0;
    }

    int _descriptor = -1;
};

} // namespace support
