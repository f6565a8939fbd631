#pragma once

#include "game/view/component/enemy/ACombatant.h"

namespace game {

/// The gunship, which flies on while it fires and even while it explodes.
class Vietnam final : public ACombatant {
public:
    static constexpr int SCORE_VALUE = 16;

    Vietnam();

private:
    void onAddedToStage() override;
    bool isMoving() const override { return true; }
    void playShotSound() override;
    void playDeathSound() override;

    SoundChannel _fireSound;
};

/// Hovers to fire a rocket.
class Helicopter final : public ACombatant {
public:
    static constexpr int SCORE_VALUE = 20;

    Helicopter();

private:
    void playShotSound() override;
};

/// Falls inside the bomber that dropped it. It is only for show: the damage is the bomber's.
class Bomb final : public ALaneUnit {
public:
    static constexpr Seconds FALL_TIME = 2s;

    Bomb();

    void advanceTime() override;

private:
    void patrol() override;
    void hit() override;
    void destroy() override;

    Ref<MovieClip> _picture = addStill("bomba");
};

/// Drops one bomb on each pass, without slowing down.
class Bomber final : public ACombatant {
public:
    static constexpr int SCORE_VALUE = 30;

    Bomber();

    void freeze() override;

private:
    void patrol() override;
    void fire() override;
    bool isMoving() const override { return state() != STATE_DESTROY; }
    void playShotSound() override;

    Handle<Bomb> _bomb;
};

} // namespace game
