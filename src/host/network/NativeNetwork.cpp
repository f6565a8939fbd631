/*
 * Sends each request to one of two transports by the start of its URL: what begins with the
 * embedded endpoint is answered in this process, the rest goes out over HTTP. The constructor
 * checks the caller's settings and completes them in place.
 */
#include "host/network/NativeNetwork.h"

#include "host/network/EmbeddedRanking.h"
#include "host/network/HttpClient.h"
#include "host/network/InstallationKey.h"

namespace host {
namespace {

void checkAddress(const std::string& address, const std::string& purpose) {
    // An empty address passes, as the constructor fills it in afterwards.
    if (!address.empty() && !HttpClient::canReach(address))
        throw std::invalid_argument("the " + purpose + " address must be an http:// or https:// URL: " + address);
}

} // namespace

NativeNetwork::NativeNetwork(const std::filesystem::path& dataFolder, platform::Settings& settings, Warn warn)
    : _keyFile(dataFolder / "ranking.key"), _warn(std::move(warn)),
      _embedded(std::make_unique<EmbeddedRanking>(dataFolder / "ranking.db", _warn)),
      _http(std::make_unique<HttpClient>(_warn)) {
    std::string& endpoint = settings.rankingEndpoint;
    checkAddress(endpoint, "ranking's");
    checkAddress(settings.probeAddress, "probe's");
    while (endpoint.ends_with('/'))
        endpoint.pop_back();
    if (endpoint.empty())
        endpoint = EmbeddedRanking::ENDPOINT;
    // Comes after the endpoint is complete and rid of its trailing slashes; the default gives
    // embedded:/health.
    if (settings.probeAddress.empty())
        settings.probeAddress = endpoint + "/health";
}

void NativeNetwork::send(platform::HttpRequest request, std::function<void(const platform::HttpReply&)> onReply) {
    // Only the first request that needs the key touches its file; later ones use `_key`.
    if (request.withKey && _key.empty())
        _key = loadInstallationKey(_keyFile, _warn);
    Transport& transport = request.url.starts_with(EmbeddedRanking::ENDPOINT) ? *_embedded : *_http;
    std::string key = request.withKey ? _key : "";
    transport.send({std::move(request), std::move(key), std::move(onReply)});
}

void NativeNetwork::poll(std::chrono::milliseconds patience) {
    _embedded->poll(patience);
    _http->poll(patience);
}

} // namespace host
