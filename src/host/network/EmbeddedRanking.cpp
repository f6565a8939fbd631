#include "host/network/EmbeddedRanking.h"

namespace host {
namespace {

/// A tenth of a second, in which even a write has nearly always reached the disk.
constexpr int POLLS_TO_REPLY = 6;

} // namespace

void EmbeddedRanking::send(Exchange exchange) {
    _queue.push_back({std::move(exchange), _polls + POLLS_TO_REPLY});
    startFirst();
}

void EmbeddedRanking::poll(std::chrono::milliseconds patience) {
    ++_polls;
    while (!_queue.empty() && _queue.front().duePoll <= _polls) {
        const bool mayWait = patience.count() > 0;
        if (!mayWait && _answer.wait_for(patience) != std::future_status::ready)
            return;
        const platform::HttpReply reply = takeAnswer();
        const Exchange exchange = std::move(_queue.front().exchange);
        _queue.pop_front();
        startFirst();
        exchange.onReply(reply);
    }
}

void EmbeddedRanking::startFirst() {
    if (_queue.empty() || _answer.valid())
        return;
    const Exchange& first = _queue.front().exchange;
    const ranking::Request request{.verb = first.request.body ? "POST" : "GET",
                                   .path = first.request.url.substr(ENDPOINT.size()),
                                   .key = first.key,
                                   .body = first.request.body.value_or("")};
    _answer = std::async(std::launch::async, [this, request] {
        if (!_service) {
            std::filesystem::create_directories(std::filesystem::absolute(_database).parent_path());
            _service.emplace(_database);
        }
        return _service->handle(request);
    });
}

platform::HttpReply EmbeddedRanking::takeAnswer() {
    try {
        ranking::Response response = _answer.get();
        return {response.status, *response.body};
    } catch (const std::runtime_error& failure) {
        _warn(std::string("the ranking is out of order: ") + failure.what());
        return {};
    }
}

} // namespace host
