#pragma once

#include "host/network/Transport.h"

#include <curl/curl.h>

#include <map>
#include <memory>

namespace host {

/// HTTP, and HTTPS with the peer verified. It follows no redirect, so the key goes only where it was addressed.
class HttpClient final : public Transport {
public:
    explicit HttpClient(Warn warn);
    ~HttpClient() override;

    /// Whether `address` is a well-formed http or https URL.
    static bool canReach(const std::string& address);

    void send(Exchange exchange) override;
    void poll(std::chrono::milliseconds patience) override;
    bool isIdle() const override { return _transfers.empty(); }

private:
    class Transfer;

    Warn _warn;
    /// Made for the first request: most runs make none, and starting TLS takes time.
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> _multi{nullptr, curl_multi_cleanup};
    std::map<CURL*, std::unique_ptr<Transfer>> _transfers;
};

} // namespace host
