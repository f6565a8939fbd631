/*
 * Turns a request into a checked job, runs it on a worker thread and hands the JSON reply to the
 * caller's callback. `handle` checks the request on the calling thread, where a thrown Refusal
 * becomes a 4xx, and makes a closure that owns its arguments. `queue` stores it in one of two
 * deques under `_mutex`; `read` or `write` fetches it with `take`, runs it on a connection and
 * answers. Ranking calls wait inside Ranking instead, whose refresh travels through the read queue
 * as a job without an answer.
 */
#include "ranking/Service.h"

#include "ranking/Names.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <future>
#include <limits>

namespace ranking {
namespace {

using nlohmann::json;

constexpr std::string_view HEALTH_PATH = "/health";
constexpr std::string_view METHOD_PREFIX = "/HaltMurkon/";
constexpr int RANKING_LENGTH = 1000;
constexpr std::size_t SHORTEST_NAME = 3;
constexpr std::size_t LONGEST_NAME = 30;
constexpr std::size_t LONGEST_LOCALE = 32;
/// The reply of a flag change that failed, which therefore can't be a locale.
constexpr const char* FLAG_REFUSED = "false";
/// The writes that may share one commit. More wait for the next.
constexpr std::size_t WRITES_PER_COMMIT = 500;

// Thrown while a request is checked, and caught in `handle` alone. It is no std::exception, which
// is all that the workers catch, so nothing that runs inside a job may throw it.
struct Refusal {
    int status;
    const char* reason;
};

const std::string& textFrom(const json& argument) {
    if (!argument.is_string())
        throw Refusal{400, "a name or a locale must be a text"};
    return argument.get_ref<const std::string&>();
}

/// The JSON parser has already made sure that the text is valid UTF-8.
const std::string& newNameFrom(const json& argument) {
    const std::string& name = textFrom(argument);
    // Counts as UTF-16 does: a character counts at its first byte, and one of four bytes counts
    // twice. So 28 letters and a four-byte emoji make 30 units and pass, while 29 letters and the
    // emoji make 31 and don't.
    std::size_t units = 0;
    unsigned char previous = 0;
    for (const unsigned char byte : name) {
        // Besides the one-byte control characters there are U+0080 to U+009F, which UTF-8 writes
        // as 0xC2 and a byte below 0xA0. Those show only together with the byte before.
        if (byte < 0x20 || byte == 0x7F || (previous == 0xC2 && byte < 0xA0))
            throw Refusal{400, "a name must have no control characters"};
        const bool startsCharacter = (byte & 0xC0) != 0x80;
        const bool takesTwoUnits = byte >= 0xF0;
        units += startsCharacter + takesTwoUnits;
        previous = byte;
    }
    if (units < SHORTEST_NAME || units > LONGEST_NAME)
        throw Refusal{400, "a name must be 3 to 30 units long"};
    if (hidesItself(name))
        throw Refusal{400, "a name must show: neither blanks alone nor invisible characters"};
    return name;
}

const std::string& localeFrom(const json& argument) {
    const std::string& locale = textFrom(argument);
    const bool isPlain = std::all_of(locale.begin(), locale.end(),
                                     [](unsigned char c) { return c < 0x80 && (std::isalnum(c) || c == '_'); });
    if (!isPlain || locale.empty() || locale.size() > LONGEST_LOCALE || locale == FLAG_REFUSED)
        throw Refusal{400, "not a locale id"};
    return locale;
}

std::int32_t scoreFrom(const json& argument) {
    // The parser gives the unsigned kind only to whole numbers without a minus sign that fit 64
    // bits, so -1, 1.5 and 1.0 stop at the first test. The second compares in 64 bits: 2147483648
    // is refused here rather than changed by the narrowing below.
    if (!argument.is_number_unsigned() || argument.get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max())
        throw Refusal{400, "a score must be a whole number from 0 to 2147483647"};
    return argument.get<std::int32_t>();
}

// Lives only while `handle` prepares the job. What these refer to may be gone when the work runs,
// so each method copies what it needs into its closure.
struct Call {
    const json& arguments;
    const std::string& key;
};

/// What a method does once its arguments have passed.
using Work = std::function<json(Leaderboard&)>;

Work createUser(const Call& call) {
    std::string name = newNameFrom(call.arguments[0]);
    std::string locale = localeFrom(call.arguments[1]);
    if (call.key.empty())
        throw Refusal{401, "registering takes a bearer key"};
    return [name = std::move(name), locale = std::move(locale), key = call.key](Leaderboard& leaderboard) -> json {
        // A refused registration still gets a 200, told apart by an empty name. No accepted name
        // can be mistaken for it, as it has at least 3 units.
        return {{"name", leaderboard.registerPlayer(name, locale, key) ? name : ""}, {"locale", locale}};
    };
}

Work changeFlag(const Call& call) {
    std::string locale = localeFrom(call.arguments[1]);
    return [name = textFrom(call.arguments[0]), locale = std::move(locale), key = call.key](Leaderboard& leaderboard) {
        return leaderboard.changeLocale(name, locale, key) ? locale : FLAG_REFUSED;
    };
}

Work saveScore(const Call& call) {
    return [name = textFrom(call.arguments[0]), score = scoreFrom(call.arguments[1]),
            key = call.key](Leaderboard& leaderboard) -> json { return leaderboard.saveScore(name, score, key); };
}

Work getPosition(const Call& call) {
    return [score = scoreFrom(call.arguments[0])](Leaderboard& leaderboard) -> json {
        return leaderboard.positionOf(score);
    };
}

/// Where a method runs.
enum class Access { Read, Write, Ranking };

struct Method {
    std::string_view name;
    std::size_t argumentCount;
    Access access;
    // Runs on the caller's thread and may throw Refusal. Null for Access::Ranking, which `handle`
    // serves before it gets as far as `prepare`.
    Work (*prepare)(const Call&);
};

constexpr Method METHODS[] = {
    {"createUserAndroid", 2, Access::Write, createUser},
    {"changeFlag", 2, Access::Write, changeFlag},
    {"saveScore", 2, Access::Write, saveScore},
    {"getRanking", 0, Access::Ranking, nullptr},
    {"getCurrentRankingPosition", 1, Access::Read, getPosition},
};

const Method& methodAt(std::string_view path) {
    for (const Method& method : METHODS) {
        if (path.starts_with(METHOD_PREFIX) && path.substr(METHOD_PREFIX.size()) == method.name)
            return method;
    }
    throw Refusal{404, "no such method"};
}

std::string textOf(const json& reply) {
    // A row that was edited by hand may hold any bytes.
    return reply.dump(-1, ' ', false, json::error_handler_t::replace);
}

Response replyOf(std::string body, int status = 200) {
    return {status, std::make_shared<const std::string>(std::move(body)), nullptr};
}

/// A failing database, or anything else that went wrong while the call ran, which changed nothing.
Response failureOf(std::exception_ptr failure) {
    static const auto BODY = std::make_shared<const std::string>(R"({"error":"the database failed"})");
    return {500, BODY, std::move(failure)};
}

const Response& stopping() {
    static const Response reply = replyOf(R"({"error":"the service is stopping"})", 503);
    return reply;
}

/// The ranking in the form of its reply.
std::string rankingText(Leaderboard& leaderboard) {
    json entries = json::array();
    for (const Entry& entry : leaderboard.best(RANKING_LENGTH))
        entries.push_back({{"name", entry.name}, {"locale", entry.locale}, {"value", entry.score}});
    return textOf(entries);
}

} // namespace

/// The ranking's reply, made on a connection of its own, at most one at a time, for every caller that waits.
class Service::Ranking {
public:
    explicit Ranking(Leaderboard leaderboard) : _leaderboard(std::move(leaderboard)) {}
    ~Ranking() {
        for (const Answer& answer : _waiting)
            answer(stopping());
    }

    /// Answers at once with the reply that is kept, if it is still good. False if a refresh is to be queued.
    bool answerOrWait(Answer& answer) {
        std::unique_lock lock(_mutex);
        if (_reply.body && _madeAtChange == _changes && std::chrono::steady_clock::now() < _checkBy) {
            const Response reply = _reply;
            lock.unlock();
            answer(reply);
            return true;
        }
        _waiting.push_back(std::move(answer));
        // The old value is the result: false for the first to wait, for whom the refresh must be
        // queued, true for those that join one already queued or running.
        return std::exchange(_isRefreshing, true);
    }

    /// After a commit of this process that changed rows.
    void tableChanged() {
        const std::lock_guard lock(_mutex);
        ++_changes;
    }

    /// Answers those that wait. True if more have come meanwhile, for whom it must be queued again.
    bool refresh() {
        std::vector<Answer> waiting;
        std::uint64_t changes = 0;
        {
            const std::lock_guard lock(_mutex);
            waiting.swap(_waiting);
            // Taken together with the waiting callers, before the rows are read. A commit after
            // this raises `_changes` past the number kept with the reply, which then counts as
            // stale at the next call.
            changes = _changes;
        }
        // No lock: only `refresh` writes `_reply`, and `_isRefreshing` lets one refresh run at a
        // time. The same holds for `_leaderboard` and `_othersVersion`.
        Response reply = _reply;
        try {
            // Read before the rows, so that a change in between only makes the next caller refresh again.
            const std::int64_t version = _leaderboard.othersVersion();
            if (!reply.body || changes != _madeAtChange || version != _othersVersion) {
                reply = replyOf(rankingText(_leaderboard));
                _othersVersion = version;
            }
        } catch (const std::exception&) {
            reply = failureOf(std::current_exception());
        }
        bool isAgain = false;
        {
            const std::lock_guard lock(_mutex);
            // A failure goes to those that waited but is not kept. The earlier reply and its marks
            // stay as they were, so the next call tries again.
            if (reply.status == 200) {
                _reply = reply;
                _madeAtChange = changes;
                _checkBy = std::chrono::steady_clock::now() + RANKING_RECHECK;
            }
            isAgain = !_waiting.empty();
            // Stays true while more wait, so that newcomers don't queue a second refresh beside
            // the one that the caller must queue now.
            _isRefreshing = isAgain;
        }
        for (const Answer& answer : waiting)
            answer(reply);
        return isAgain;
    }

private:
    /// Rows changed by hand show in the ranking after at most this long.
    static constexpr std::chrono::seconds RANKING_RECHECK{1};

    Leaderboard _leaderboard;
    std::int64_t _othersVersion = 0;

    std::mutex _mutex;
    std::uint64_t _changes = 0;
    Response _reply;
    std::uint64_t _madeAtChange = 0;
    std::chrono::steady_clock::time_point _checkBy;
    bool _isRefreshing = false;
    std::vector<Answer> _waiting;
};

Service::Service(const std::filesystem::path& database, int readers)
    : _leaderboard(database), _ranking(std::make_unique<Ranking>(_leaderboard.sibling())) {
    // Every connection is opened before the first thread starts. If one threw with threads already
    // running, destroying `_threads` would join workers that nobody had told to stop. At least one
    // reader is made, as ranking refreshes run there too.
    std::vector<Leaderboard> connections;
    for (int i = 0; i < std::max(readers, 1); ++i)
        connections.push_back(_leaderboard.sibling());
    for (Leaderboard& connection : connections)
        _threads.emplace_back([this, connection = std::move(connection)]() mutable { read(std::move(connection)); });
    _threads.emplace_back([this] { write(); });
}

Service::~Service() {
    {
        const std::lock_guard lock(_mutex);
        _isStopping = true;
    }
    _wakeReaders.notify_all();
    _wakeWriter.notify_all();
    // Clearing joins the threads, each after the job in hand. From then on no worker touches the
    // deques, so they are read without the lock.
    _threads.clear();
    for (std::deque<Job>* jobs : {&_reads, &_writes}) {
        for (const Job& job : *jobs) {
            if (job.answer)
                job.answer(stopping());
        }
    }
}

bool Service::owns(std::string_view path) {
    return path == HEALTH_PATH || path.starts_with(METHOD_PREFIX);
}

void Service::handle(const Request& request, Answer answer) {
    static const Response HEALTHY = replyOf(R"("ok")");
    try {
        if (request.path == HEALTH_PATH) {
            if (request.verb != "GET" && request.verb != "HEAD")
                throw Refusal{405, "use GET"};
            return answer(HEALTHY);
        }
        const Method& method = methodAt(request.path);
        if (request.verb != "POST")
            throw Refusal{405, "use POST"};
        if (request.body.size() > BODY_LIMIT)
            throw Refusal{413, "the body is too long"};
        const json arguments = json::parse(request.body, nullptr, /*allow_exceptions=*/false);
        if (!arguments.is_array() || arguments.size() != method.argumentCount)
            throw Refusal{400, "the body must be a JSON array of the method's arguments"};
        if (method.access == Access::Ranking) {
            if (!_ranking->answerOrWait(answer))
                refreshRanking();
            return;
        }
        // `prepare` runs before `answer` is moved, since a braced list is evaluated from left to
        // right. If it throws, the catch below still has an answer to call.
        Job job{[work = method.prepare({arguments, request.key})](Leaderboard& leaderboard) {
                    return textOf(work(leaderboard));
                },
                std::move(answer)};
        if (method.access == Access::Write)
            queue(_writes, _wakeWriter, std::move(job));
        else
            queue(_reads, _wakeReaders, std::move(job));
    } catch (const Refusal& refusal) {
        answer(replyOf(json{{"error", refusal.reason}}.dump(), refusal.status));
    }
}

Response Service::handle(const Request& request) {
    std::promise<Response> promise;
    std::future<Response> answer = promise.get_future();
    handle(request, [&promise](Response response) { promise.set_value(std::move(response)); });
    Response response = answer.get();
    if (response.failure)
        std::rethrow_exception(response.failure);
    return response;
}

void Service::queue(std::deque<Job>& jobs, std::condition_variable& wake, Job job) {
    {
        const std::lock_guard lock(_mutex);
        if (!_isStopping) {
            jobs.push_back(std::move(job));
            // A null answer marks the job as queued, since a moved-from function may hold
            // anything. A job that came too late keeps its answer and is told outside the lock; a
            // late ranking refresh, which has none, is dropped.
            job.answer = nullptr;
        }
    }
    if (job.answer)
        job.answer(stopping());
    else
        wake.notify_one();
}

void Service::refreshRanking() {
    queue(_reads, _wakeReaders,
          {[this](Leaderboard&) {
               // A repeat goes to the back of the read queue, so that other reads get their turn.
               // The reader's own connection goes unused, since Ranking has one itself.
               if (_ranking->refresh())
                   refreshRanking();
               return std::string();
           },
           nullptr});
}

bool Service::take(std::deque<Job>& jobs, std::condition_variable& wake, std::deque<Job>& taken, std::size_t most) {
    std::unique_lock lock(_mutex);
    wake.wait(lock, [&] { return _isStopping || !jobs.empty(); });
    // Stopping wins over waiting jobs: they stay in the deque for the destructor to answer.
    if (_isStopping)
        return false;
    while (!jobs.empty() && taken.size() < most) {
        taken.push_back(std::move(jobs.front()));
        jobs.pop_front();
    }
    return true;
}

void Service::read(Leaderboard leaderboard) {
    for (std::deque<Job> taken; take(_reads, _wakeReaders, taken, 1); taken.clear()) {
        const Job& job = taken.front();
        Response reply;
        try {
            reply = replyOf(job.run(leaderboard));
        } catch (const std::exception&) {
            reply = failureOf(std::current_exception());
        }
        if (job.answer)
            job.answer(std::move(reply));
    }
}

void Service::write() {
    for (std::deque<Job> batch; take(_writes, _wakeWriter, batch, WRITES_PER_COMMIT); batch.clear()) {
        std::vector<std::string> replies;
        std::exception_ptr failure;
        const std::int64_t writtenBefore = _leaderboard.writtenRows();
        try {
            _leaderboard.inOneCommit([&] {
                // One job that throws ends the whole batch: if the second of three fails, all
                // three get the 500, whatever the first had returned.
                for (const Job& job : batch)
                    replies.push_back(job.run(_leaderboard));
            });
        } catch (const std::exception&) {
            failure = std::current_exception();
        }
        // Comes before the answers, so that a client that has its score confirmed and then asks
        // for the ranking doesn't get the old one. A batch that changed no rows leaves the kept
        // reply good.
        if (!failure && _leaderboard.writtenRows() != writtenBefore)
            _ranking->tableChanged();
        for (std::size_t i = 0; i < batch.size(); ++i)
            batch[i].answer(failure ? failureOf(failure) : replyOf(std::move(replies[i])));
    }
}

} // namespace ranking
