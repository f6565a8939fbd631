#pragma once

#include "host/network/Transport.h"
#include "platform/Platform.h"

#include <filesystem>
#include <memory>

namespace host {

/// The network of the desktop and of the scripted host: HTTP, and the ranking service in this process for a player
/// who has named no other.
class NativeNetwork final : public platform::Network {
public:
    /// Fills in the ranking's endpoint and the probe's address where `settings` has none. The installation's key and
    /// the embedded service's database go into `dataFolder` when they are first needed.
    /// Throws std::invalid_argument for an address that is neither http nor https.
    NativeNetwork(const std::filesystem::path& dataFolder, platform::Settings& settings, Warn warn);

    void send(platform::HttpRequest request, std::function<void(const platform::HttpReply&)> onReply) override;

    /// To be called once between two steps: runs the replies that are due.
    ///
    /// Without `patience` it never waits. A host that steps faster than real time passes the length of a step: then
    /// it keeps pace with an HTTP request that is under way, and embedded replies take a fixed number of polls.
    void poll(std::chrono::milliseconds patience = {});
    /// Nothing is waiting for a reply.
    bool isIdle() const { return _embedded->isIdle() && _http->isIdle(); }

private:
    std::filesystem::path _keyFile;
    Warn _warn;
    std::string _key;
    std::unique_ptr<Transport> _embedded;
    std::unique_ptr<Transport> _http;
};

} // namespace host
