#pragma once

#include <string>

namespace game {

struct CountryVO {
    std::string name;
    /// Names the flag, and is what the store and the ranking service keep. The ids follow no standard.
    std::string localeID;
};

} // namespace game
