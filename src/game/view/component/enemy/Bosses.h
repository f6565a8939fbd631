/*
 * Gives each boss a class that adds a score value and a constructor, and leaves all conduct in
 * play to ABoss.
 */
#pragma once

#include "game/view/component/enemy/ABoss.h"

namespace game {

class Mech final : public ABoss {
public:
    static constexpr int SCORE_VALUE = 100;

    Mech();
};

class Megacopter final : public ABoss {
public:
    static constexpr int SCORE_VALUE = 130;

    Megacopter();
};

class MurkonSubmarine final : public ABoss {
public:
    static constexpr int SCORE_VALUE = 190;

    MurkonSubmarine();
};

} // namespace game
