#pragma once

#include "ranking/Leaderboard.h"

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
    /// JSON.
    std::string body;
};

/// The ranking's protocol, as docs/ranking.md gives it, apart from any transport.
class Service {
public:
    static constexpr std::size_t BODY_LIMIT = 4096;

    /// Throws DatabaseError.
    explicit Service(const std::filesystem::path& database) : _leaderboard(database) {}

    /// Whether `path` lies in the part of a site that is the service's.
    static bool owns(std::string_view path);
    /// A request that is wrong gets a 4xx and changes nothing. Throws DatabaseError.
    Response handle(const Request& request);

private:
    Leaderboard _leaderboard;
};

} // namespace ranking
