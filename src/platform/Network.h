#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace platform {

struct HttpRequest {
    std::string url;
    /// JSON to POST; without it the request is a GET.
    std::optional<std::string> body;
    /// Whether to send the installation's key as a bearer token. Only the host ever sees that key.
    bool withKey = false;
    std::chrono::milliseconds timeout{};
    /// A longer reply counts as none.
    std::size_t replyLimit = 0;
};

struct HttpReply {
    /// 0 if no complete answer came.
    int status = 0;
    std::string body;
};

class Network {
public:
    virtual ~Network() = default;

    /// Never blocks. `onReply` runs once, between two later steps.
    virtual void send(HttpRequest request, std::function<void(const HttpReply&)> onReply) = 0;
};

} // namespace platform
