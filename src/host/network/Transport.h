#pragma once

#include "platform/Network.h"

#include <string>

namespace host {

using Warn = std::function<void(const std::string& line)>;

/// A request on its way.
struct Exchange {
    platform::HttpRequest request;
    /// Empty if the request goes without the installation's key.
    std::string key;
    std::function<void(const platform::HttpReply&)> onReply;
};

/// One way of getting requests answered. Dropping it drops the replies that are still to come.
class Transport {
public:
    virtual ~Transport() = default;

    virtual void send(Exchange exchange) = 0;
    /// Runs the replies that are due; these may send again.
    virtual void poll(std::chrono::milliseconds patience) = 0;
    virtual bool isIdle() const = 0;
};

} // namespace host
