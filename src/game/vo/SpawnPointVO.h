#pragma once

#include "game/Prelude.h"
#include "game/util/State.h"

namespace game {

/// Where a spawner's objects enter the scene.
struct SpawnPointVO {
    using Type = State<SpawnPointVO>;

    /// A lane: a point on the left edge and one on the right.
    static constexpr Type TYPE_OFFSCREEN{"TYPE_OFFSCREEN"};
    static constexpr Type TYPE_WELL{"TYPE_WELL"};
    static constexpr Type TYPE_APPLE_CONTAINER{"TYPE_APPLE_CONTAINER"};
    /// One point for each window of a bonus scene.
    static constexpr Type TYPE_BONUS_1_WINDOW{"TYPE_BONUS_1_WINDOW"};

    std::vector<Point> points;
    Ref<Sprite> container;
    Type type;
};

} // namespace game
