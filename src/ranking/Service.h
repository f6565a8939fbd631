#pragma once

#include "ranking/Leaderboard.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace ranking {

struct Request {
    /// The HTTP method.
    std::string verb;
    /// From the endpoint on, as in "/HaltMurkon/saveScore".
    std::string path;
    /// The caller's bearer token; empty without one.
    std::string key;
    std::string body;
};

struct Response {
    int status = 200;
    /// JSON. Shared, because the ranking's reply is made once for many callers.
    std::shared_ptr<const std::string> body;
    /// After a 500, what went wrong with the database: a DatabaseError, as a rule.
    std::exception_ptr failure;
};

/// The ranking's protocol, as docs/ranking.md gives it, apart from any transport.
///
/// Calls are answered on threads of the service's own: the writes on one, which lets the writes that wait meanwhile
/// share a commit, and the reads on `readers` others, each with a connection of its own to the database. The
/// ranking's reply is made once and kept until the table changes.
class Service {
public:
    static constexpr std::size_t BODY_LIMIT = 4096;

    using Answer = std::function<void(Response)>;

    /// Throws DatabaseError.
    explicit Service(const std::filesystem::path& database, int readers = 1);
    /// Answers what is still waiting with 503.
    ~Service();

    /// Whether `path` lies in the part of a site that is the service's.
    static bool owns(std::string_view path);

    /// Calls `answer` once, on this thread or on one of the service's, when the call's outcome is on disk. A request
    /// that is wrong gets a 4xx and changes nothing; one that meets a failing database, a 500.
    void handle(const Request& request, Answer answer);
    /// Waits for the answer. Throws DatabaseError where the other gives a 500.
    Response handle(const Request& request);

private:
    class Ranking;

    /// A call that has been read and checked, to be run on a worker. Gives the reply's JSON.
    struct Job {
        std::function<std::string(Leaderboard&)> run;
        Answer answer;
    };

    void queue(std::deque<Job>& jobs, std::condition_variable& wake, Job job);
    void refreshRanking();
    void read(Leaderboard leaderboard);
    void write();
    /// Waits for work, and moves at most `most` jobs into `taken`. False once the service stops.
    bool take(std::deque<Job>& jobs, std::condition_variable& wake, std::deque<Job>& taken, std::size_t most);

    Leaderboard _leaderboard;
    std::unique_ptr<Ranking> _ranking;

    std::mutex _mutex;
    std::condition_variable _wakeReaders;
    std::condition_variable _wakeWriter;
    std::deque<Job> _reads;
    std::deque<Job> _writes;
    bool _isStopping = false;
    std::vector<std::jthread> _threads;
};

} // namespace ranking
