#pragma once

#include "game/view/component/enemy/ALaneUnit.h"

namespace game {

/// A harmless unit that goes for two seconds, rests for two, and reacts to a tap.
class AWalker : public ALaneUnit {
public:
    void advanceTime() override;

protected:
    /// `clock` times the going and the resting. On the root scheduler they alternate even during a pause.
    AWalker(const EnemyTraits& traits, const Movement& movement, Juggler& clock)
        : ALaneUnit(traits, movement), _clock(clock) {}

    /// Plays `clip` through, with `voice`, and then sets off again.
    void react(MovieClip& clip, const Sound& voice);

    Ref<MovieClip> _patrolClip;
    Ref<MovieClip> _idleClip;

private:
    void patrol() override { beginPhase(*_patrolClip, STATE_IDLE); }
    void idle() override { beginPhase(*_idleClip, STATE_PATROL); }
    void beginPhase(MovieClip& clip, EnemyState next);

    Juggler& _clock;
};

class Civilian final : public AWalker {
public:
    static constexpr int LOOKS = 5;
    /// What a villager of that look cries when hit.
    static Sound voiceOf(int look);

    Civilian();

    void advanceTime() override;

private:
    void onTap(const Touch& touch) override;
    void hit() override;
    void destroy() override;

    /// The look, which it keeps for life.
    int _id;
    Ref<MovieClip> _hurtClip;
};

class APoultry : public AWalker {
protected:
    APoultry(std::string_view kind, const Movement& movement, const std::string& clipPrefix);
};

class Chicken final : public APoultry {
public:
    Chicken();

private:
    void hit() override;

    Ref<MovieClip> _hitClip = addClip("chicken-hit", 6);
};

/// Paddles to and fro on the pond.
class Duck final : public APoultry {
public:
    Duck();

    void advanceTime() override;

private:
    void onAddedToStage() override;
    void hit() override;

    /// In screen pixels a step, whatever the screen's size.
    double _speed = 0.5;
    double _startX = 0;
};

} // namespace game
