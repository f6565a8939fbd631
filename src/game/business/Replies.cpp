/*
 * Turns loosely typed JSON replies into plain values. Types are checked before a value is taken,
 * so an unexpected reply becomes an empty result, false or 0 instead of an exception.
 */
#include "game/business/Replies.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace game {
namespace {

using nlohmann::json;

/// A name too short to be anybody's, with which a service may report that it failed.
constexpr std::string_view FAILURE_NAME = "f";

/// Nothing unless `record` has that field, and it is a text or a number.
std::optional<std::string> textOf(const json& record, const char* field) {
    // On anything but an object, find gives end(), so lists and plain values also yield nothing.
    const auto value = record.find(field);
    if (value == record.end() || !(value->is_string() || value->is_number()))
        return std::nullopt;
    // A number becomes its JSON text, 7 being "7".
    return value->is_string() ? value->get<std::string>() : value->dump();
}

} // namespace

std::optional<RegistrationReply> readRegistration(const json& reply) {
    const std::optional<std::string> name = textOf(reply, "name");
    // An empty name passes, since it means a taken name and not a failure.
    if (!name || *name == FAILURE_NAME)
        return std::nullopt;
    return RegistrationReply{*name, textOf(reply, "locale").value_or("")};
}

std::optional<std::string> readChangedLocale(const json& reply) {
    // The text "false" reports a failure; a boolean is already ruled out by its type.
    if (!reply.is_string() || reply == "false")
        return std::nullopt;
    return reply.get<std::string>();
}

bool readSuccess(const json& reply) {
    if (!reply.is_string())
        return reply.is_boolean() ? reply.get<bool>() : reply == 1;
    std::istringstream text(reply.get<std::string>());
    double number = 0;
    char more = 0;
    // The whole text must be the number: "1", "1.0" and " 1 " pass, while "10" and "1x" do not.
    return text >> number && number == 1 && !(text >> more);
}

std::vector<RankingEntry> readRanking(const json& reply) {
    std::vector<RankingEntry> entries;
    if (!reply.is_array())
        return entries;
    for (const json& entry : reply) {
        // A malformed entry keeps its place with empty texts, so the entries after it do not move
        // up.
        entries.push_back({textOf(entry, "name").value_or(""), textOf(entry, "locale").value_or(""),
                           textOf(entry, "value").value_or("")});
    }
    return entries;
}

double readPosition(const json& reply) {
    return reply.is_number() ? reply.get<double>() : 0;
}

} // namespace game
