#pragma once

#include <string_view>

namespace game {

/// The one event that the app model sends.
struct GameEvent {
    static constexpr std::string_view START_GAME = "START_GAME";

    std::string_view type;
};

} // namespace game
