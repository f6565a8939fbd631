#include "ranking/Service.h"

#include <nlohmann/json.hpp>

#include <algorithm>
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
    std::size_t units = 0;
    unsigned char previous = 0;
    for (const unsigned char byte : name) {
        if (byte < 0x20 || byte == 0x7F || (previous == 0xC2 && byte < 0xA0))
            throw Refusal{400, "a name must have no control characters"};
        const bool startsCharacter = (byte & 0xC0) != 0x80;
        const bool takesTwoUnits = byte >= 0xF0;
        units += startsCharacter + takesTwoUnits;
        previous = byte;
    }
    if (units < SHORTEST_NAME || units > LONGEST_NAME)
        throw Refusal{400, "a name must be 3 to 30 units long"};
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
    if (!argument.is_number_unsigned() || argument.get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max())
        throw Refusal{400, "a score must be a whole number from 0 to 2147483647"};
    return argument.get<std::int32_t>();
}

struct Call {
    Leaderboard& leaderboard;
    const json& arguments;
    const std::string& key;
};

json createUser(const Call& call) {
    const std::string& name = newNameFrom(call.arguments[0]);
    const std::string& locale = localeFrom(call.arguments[1]);
    if (call.key.empty())
        throw Refusal{401, "registering takes a bearer key"};
    return {{"name", call.leaderboard.registerPlayer(name, locale, call.key) ? name : ""}, {"locale", locale}};
}

json changeFlag(const Call& call) {
    const std::string& locale = localeFrom(call.arguments[1]);
    return call.leaderboard.changeLocale(textFrom(call.arguments[0]), locale, call.key) ? locale : FLAG_REFUSED;
}

json saveScore(const Call& call) {
    return call.leaderboard.saveScore(textFrom(call.arguments[0]), scoreFrom(call.arguments[1]), call.key);
}

json getRanking(const Call& call) {
    json entries = json::array();
    for (const Entry& entry : call.leaderboard.best(RANKING_LENGTH))
        entries.push_back({{"name", entry.name}, {"locale", entry.locale}, {"value", entry.score}});
    return entries;
}

json getPosition(const Call& call) {
    return call.leaderboard.positionOf(scoreFrom(call.arguments[0]));
}

struct Method {
    std::string_view name;
    std::size_t argumentCount;
    json (*run)(const Call&);
};

constexpr Method METHODS[] = {
    {"createUserAndroid", 2, createUser},
    {"changeFlag", 2, changeFlag},
    {"saveScore", 2, saveScore},
    {"getRanking", 0, getRanking},
    {"getCurrentRankingPosition", 1, getPosition},
};

const Method& methodAt(std::string_view path) {
    for (const Method& method : METHODS) {
        if (path.starts_with(METHOD_PREFIX) && path.substr(METHOD_PREFIX.size()) == method.name)
            return method;
    }
    throw Refusal{404, "no such method"};
}

json answer(Leaderboard& leaderboard, const Request& request) {
    if (request.path == HEALTH_PATH) {
        if (request.verb != "GET" && request.verb != "HEAD")
            throw Refusal{405, "use GET"};
        return "ok";
    }
    const Method& method = methodAt(request.path);
    if (request.verb != "POST")
        throw Refusal{405, "use POST"};
    if (request.body.size() > Service::BODY_LIMIT)
        throw Refusal{413, "the body is too long"};
    const json arguments = json::parse(request.body, nullptr, /*allow_exceptions=*/false);
    if (!arguments.is_array() || arguments.size() != method.argumentCount)
        throw Refusal{400, "the body must be a JSON array of the method's arguments"};
    return method.run({leaderboard, arguments, request.key});
}

} // namespace

bool Service::owns(std::string_view path) {
    return path == HEALTH_PATH || path.starts_with(METHOD_PREFIX);
}

Response Service::handle(const Request& request) {
    try {
        // A row that was edited by hand may hold any bytes.
        return {200, answer(_leaderboard, request).dump(-1, ' ', false, json::error_handler_t::replace)};
    } catch (const Refusal& refusal) {
        return {refusal.status, json{{"error", refusal.reason}}.dump()};
    }
}

} // namespace ranking
