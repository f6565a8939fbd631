#pragma once

#include "game/Prelude.h"
#include "game/vo/StatId.h"

namespace game {

/// A tile of the statistics: a picture over a count and the points that it earned.
class StatIcon final : public Sprite {
public:
    StatIcon(StatId id, int value, int count);
};

} // namespace game
