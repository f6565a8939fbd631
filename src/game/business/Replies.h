#pragma once

#include "game/vo/RankingEntry.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <vector>

// How the ranking service's replies are read. Each reader takes any JSON at all.

namespace game {

struct RegistrationReply {
    /// Empty if the name was taken.
    std::string name;
    std::string locale;
};

/// Nothing if the registration failed for another reason than a taken name.
std::optional<RegistrationReply> readRegistration(const nlohmann::json& reply);
/// The player's locale after a flag change; nothing if the change failed.
std::optional<std::string> readChangedLocale(const nlohmann::json& reply);
/// True, the number 1, or a text that reads as 1.
bool readSuccess(const nlohmann::json& reply);
/// Empty for anything but a list.
std::vector<RankingEntry> readRanking(const nlohmann::json& reply);
/// 0 for anything but a number.
double readPosition(const nlohmann::json& reply);

} // namespace game
