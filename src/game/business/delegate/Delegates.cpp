/*
 * Maps each typed request to a method name of the ranking service and a list of arguments. The
 * arguments carry no names, so their order is part of the protocol, as is the spelling of the
 * methods.
 */
#include "game/business/delegate/Delegates.h"

#include <nlohmann/json.hpp>

namespace game {

using nlohmann::json;

void RegisterUserDelegate::registerUser(const std::string& userName, const std::string& locale) const {
    call("createUserAndroid", json::array({userName, locale}));
}

void ChangeFlagDelegate::changeFlag(const std::string& userName, const std::string& locale) const {
    call("changeFlag", json::array({userName, locale}));
}

void SaveScoreDelegate::saveScore(const std::string& userName, int value) const {
    call("saveScore", json::array({userName, value}));
}

void LoadRankingDelegate::loadRanking() const {
    // A call without arguments still sends a list, an empty one.
    call("getRanking", json::array());
}

void GetCurrentRankDelegate::getCurrentRank(int score) const {
    call("getCurrentRankingPosition", json::array({score}));
}

} // namespace game
