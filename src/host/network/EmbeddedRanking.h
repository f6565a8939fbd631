#pragma once

#include "host/network/Transport.h"
#include "ranking/Service.h"

#include <deque>
#include <future>

namespace host {

/// The ranking service in this process. It answers in order, on another thread so that no frame waits for the disk.
class EmbeddedRanking final : public Transport {
public:
    static constexpr std::string_view ENDPOINT = "embedded:";

    EmbeddedRanking(std::filesystem::path database, Warn warn)
        : _database(std::move(database)), _warn(std::move(warn)) {}

    void send(Exchange exchange) override;
    void poll(std::chrono::milliseconds patience) override;
    bool isIdle() const override { return _queue.empty(); }

private:
    struct Queued {
        Exchange exchange;
        std::uint64_t duePoll = 0;
    };

    void startFirst();
    /// On the thread behind `_answer`.
    ranking::Response answer(const ranking::Request& request);
    void setAsideDatabase(const std::string& damage);
    platform::HttpReply takeAnswer();

    std::filesystem::path _database;
    Warn _warn;
    /// A failure is told once for as long as it lasts, and not at each visit to the ranking.
    std::string _lastFailure;
    std::uint64_t _polls = 0;
    std::deque<Queued> _queue;
    // Only the thread behind `_answer` touches these, but for taking the notice once it is done.
    std::optional<ranking::Service> _service;
    /// What was done about a damaged database, to be told.
    std::string _notice;
    /// To the first in the queue. Declared last, since dropping it waits for that thread.
    std::future<ranking::Response> _answer;
};

} // namespace host
