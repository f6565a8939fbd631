#pragma once

#include "game/Prelude.h"

namespace game {

/// A tile of the statistics: a picture over a count and the points that it earned.
class StatIcon final : public Sprite {
public:
    StatIcon(const std::string& pictureKey, int value, int count);
};

} // namespace game
