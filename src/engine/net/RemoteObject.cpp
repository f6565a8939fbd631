/*
 * Sends a method call as JSON to the base address plus the method name, and answers each reply
 * with either the parsed value or a fault.
 */
#include "engine/net/RemoteObject.h"

#include "engine/Runtime.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using nlohmann::json;

constexpr std::chrono::seconds CALL_TIMEOUT{10};
constexpr std::size_t REPLY_LIMIT = 1 << 20;

void deliver(const platform::HttpReply& reply, const Responder& responder) {
    if (reply.status != 200)
        return responder.fault();
    // A body that isn't JSON comes back as a discarded value instead of an exception.
    const json value = json::parse(reply.body, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded())
        return responder.fault();
    responder.result(value);
}

} // namespace

void RemoteObject::call(const std::string& method, const json& arguments, Responder responder) const {
    // Text that isn't valid UTF-8 goes out with replacement characters, where dump() would throw
    // by default.
    Runtime::current().platform().network.send(
        {.url = _address + "/" + method,
         .body = arguments.dump(-1, ' ', false, json::error_handler_t::replace),
         .withKey = true,
         .timeout = CALL_TIMEOUT,
         .replyLimit = REPLY_LIMIT},
        [responder = std::move(responder)](const platform::HttpReply& reply) { deliver(reply, responder); });
}

} // namespace engine
