#include "host/network/EmbeddedRanking.h"

#include "host/network/SetAside.h"

#include <utility>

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
    _answer = std::async(std::launch::async, [this, request] { return answer(request); });
}

ranking::Response EmbeddedRanking::answer(const ranking::Request& request) {
    for (bool isFresh = false;; isFresh = true) {
        try {
            if (!_service) {
                std::filesystem::create_directories(std::filesystem::absolute(_database).parent_path());
                // SQLite would wait on a pipe for ever, and read a device as if it were a file.
                if (std::error_code error;
                    std::filesystem::exists(_database, error) && !std::filesystem::is_regular_file(_database, error))
                    setAsideDatabase(_database.string() + ": not a regular file");
                _service.emplace(_database);
            }
            return _service->handle(request);
        } catch (const ranking::DatabaseError& failure) {
            // A database that was made just now and fails again is not damaged: the disk is.
            _service.reset();
            if (!failure.isDamage() || isFresh)
                throw;
            setAsideDatabase(failure.what());
        }
    }
}

void EmbeddedRanking::setAsideDatabase(const std::string& damage) {
    namespace fs = std::filesystem;
    const fs::path aside = setAside(_database);
    // The log and its index belong to the file, and would be taken for the new one's.
    for (const char* companion : {"-wal", "-shm"}) {
        if (const fs::path file = _database.string() + companion; fs::exists(fs::symlink_status(file)))
            fs::rename(file, aside.string() + companion);
    }
    _notice = "the ranking's database is damaged (" + damage + "); it is now " + aside.string() +
              ", and a new one has been started";
}

platform::HttpReply EmbeddedRanking::takeAnswer() {
    const auto tell = [this](const std::string& line) {
        if (!line.empty())
            _warn(line);
    };
    try {
        ranking::Response response = _answer.get();
        tell(std::exchange(_notice, ""));
        _lastFailure.clear();
        return {response.status, *response.body};
    } catch (const std::runtime_error& failure) {
        tell(std::exchange(_notice, ""));
        if (failure.what() != std::exchange(_lastFailure, failure.what()))
            _warn(std::string("the ranking is out of order: ") + failure.what());
        return {};
    }
}

} // namespace host
