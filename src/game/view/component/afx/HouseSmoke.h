/*
 * A unit with a single smoke clip, which unfreeze() starts on the root juggler instead of the
 * mission's, startClip()'s default.
 */
#pragma once

#include "game/view/component/enemy/AEnemy.h"

namespace game {

class HouseSmoke final : public AEnemy {
public:
    HouseSmoke() : AEnemy({.kind = "HouseSmoke", .role = Role::Animal, .rewindsClips = false}) {}

    void unfreeze() override {
        AEnemy::unfreeze();
        startClip(*_smoke, rootJuggler());
    }

private:
    Ref<MovieClip> _smoke = addClip("house-smoke", 6);
};

} // namespace game
