#pragma once

#include "game/util/State.h"

namespace game {

/// What a kill, a pickup or a bonus level is reported as. Empty for something that is not counted.
using StatId = State<struct StatIdTag>;

struct StatIds {
    static constexpr StatId SOLDIER{"SOLDIER"};
    static constexpr StatId SOLDIER_SLIDE{"SOLDIER_SLIDE"};
    static constexpr StatId TANK{"TANK"};
    static constexpr StatId STAR{"STAR"};
    static constexpr StatId BONUS_LEVEL_1{"BONUS_LEVEL_1"};
    static constexpr StatId BONUS_LEVEL_2{"BONUS_LEVEL_2"};
    static constexpr StatId BONUS_LEVEL_3{"BONUS_LEVEL_3"};
    static constexpr StatId MECH{"MECH"};
    static constexpr StatId VIETNAM{"VIETNAM"};
    static constexpr StatId HELICOPTER{"HELICOPTER"};
    static constexpr StatId BOMBER{"BOMBER"};
    static constexpr StatId MEGACOPTER{"MEGACOPTER"};
    static constexpr StatId DIVER{"DIVER"};
    static constexpr StatId STEEL_DIVER{"STEEL_DIVER"};
    static constexpr StatId SUBMARINE{"SUBMARINE"};
    static constexpr StatId MURKON_SUBMARINE{"MURKON_SUBMARINE"};
    static constexpr StatId HEADSHOT{"HEADSHOT"};
};

} // namespace game
