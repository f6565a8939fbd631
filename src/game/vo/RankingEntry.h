#pragma once

#include <string>

namespace game {

/// One line of the ranking, as the service sent it: none of it can be relied on to be sensible.
struct RankingEntry {
    std::string name;
    std::string locale;
    /// The score, as it is to be shown.
    std::string value;
};

} // namespace game
