#pragma once

#include <string_view>

namespace game {

struct Difficulty {
    std::string_view text;
    /// The chance that a spawn round tries each end of each lane.
    double spawnChance;
};

constexpr Difficulty DIFFICULTY_LEVEL_1{"DIFFICULTY_LEVEL_1", 0.2};
constexpr Difficulty DIFFICULTY_LEVEL_2{"DIFFICULTY_LEVEL_2", 0.4};
constexpr Difficulty DIFFICULTY_LEVEL_3{"DIFFICULTY_LEVEL_3", 0.5};
constexpr Difficulty DIFFICULTY_LEVEL_4{"DIFFICULTY_LEVEL_4", 0.6};
constexpr Difficulty DIFFICULTY_LEVEL_5{"DIFFICULTY_LEVEL_5", 0.7};

} // namespace game
