#include "engine/net/ReachabilityMonitor.h"

#include "engine/Runtime.h"

namespace engine {
namespace {

constexpr std::chrono::seconds PROBE_TIMEOUT{3};
/// The address may be that of a whole web page.
constexpr std::size_t PAGE_LIMIT = 4 << 20;

} // namespace

void ReachabilityMonitor::start(Callback<bool> onStatus) const {
    Runtime::current().platform().network.send({.url = _address, .timeout = PROBE_TIMEOUT, .replyLimit = PAGE_LIMIT},
                                               [onStatus = std::move(onStatus)](const platform::HttpReply& reply) {
                                                   // A page that has moved is still there, and hosts follow no
                                                   // redirect.
                                                   onStatus(reply.status >= 200 && reply.status < 400);
                                               });
}

} // namespace engine
