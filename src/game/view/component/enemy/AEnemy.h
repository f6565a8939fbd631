#pragma once

#include "engine/time/Timer.h"
#include "game/interfaces/IGarbage.h"
#include "game/util/Sounds.h"
#include "game/util/State.h"
#include "game/view/component/AUnit.h"
#include "game/vo/StatId.h"

#include <functional>

namespace game {

enum class Role {
    /// Holds the showdown back, and dies in a blast.
    Hostile,
    /// Holds the showdown back until it has passed, and a blast spares it.
    Traffic,
    /// Holds nothing back, but a blast carries it off.
    Villager,
    /// Holds nothing back, and a blast spares it.
    Animal,
};

struct EnemyTraits {
    std::string_view kind;
    Role role = Role::Hostile;
    StatId id;
    Sound tapSound;
    /// Otherwise a clip that is shown again goes on from the frame at which it was hidden.
    bool rewindsClips = true;
};

constexpr Sound GUNSHOT = sharedSound("gunshot", 0, 0.7);

/// Base of everything that moves through a mission's scene, friend or foe: its states, its clips, and what a tap
/// or a hold on it does.
class AEnemy : public AUnit, public IGarbage {
public:
    using EnemyState = State<AEnemy>;

    static constexpr EnemyState STATE_PATROL{"STATE_PATROL"};
    static constexpr EnemyState STATE_FIRE{"STATE_FIRE"};
    static constexpr EnemyState STATE_IDLE{"STATE_IDLE"};
    static constexpr EnemyState STATE_DESTROY{"STATE_DESTROY"};
    static constexpr EnemyState STATE_PRESENTATION{"STATE_PRESENTATION"};
    static constexpr EnemyState STATE_BONUS{"STATE_BONUS"};

    /// Only death clears it, so a unit that got away comes back wounded.
    int hitCount = 0;
    /// Enters at the left and heads right.
    bool patrolSide = true;
    /// In screen pixels a step.
    double patrolSpeed = 0;
    /// Drawn by the spawner; each kind makes its own patrol period of it.
    Seconds patrolTime{};
    /// The window at which a bonus figure stands.
    int spawnPointID = 0;

    /// Runs the state's hook, which still sees the old state, and then stores the new one.
    void setState(EnemyState state);
    EnemyState state() const { return _state; }
    /// Dying doesn't change it.
    EnemyState previousState() const { return _previousState; }

    /// What a heavy missile does to a boss.
    virtual void perfect();
    virtual void hardHit();

    void freeze() override;
    bool countsAsEnemy() const override;
    void onBlast(const Rect& area) override;
    void garbage() final;

protected:
    explicit AEnemy(const EnemyTraits& traits);

    virtual void patrol() {}
    virtual void fire() {}
    virtual void idle() {}
    virtual void bonus() {}
    virtual void presentation() {}
    virtual void destroy();
    virtual void hit() { ++hitCount; }
    virtual void onDestroyAnimationComplete() { freeze(); }

    /// A hold arms the light missile, and the release fires it before it counts as a tap.
    void onPress(Touch& touch) override;
    void onRelease(Touch& touch) override;
    void onCancel() override;
    /// The finger has been down for the length of a hold.
    virtual void onTouchTimerTick(Touch& touch);
    virtual void onTap(const Touch& /*touch*/) { hit(); }
    virtual Sound tapSound() const { return _traits.tapSound; }
    void startHold(Touch& touch);
    void endHold() { _touchTimer->reset(); }

    /// Adds a hidden clip of the running mission's frames to the view.
    Ref<MovieClip> addClip(std::string_view prefix, int framesPerSecond);
    /// Adds a texture of the running mission as a clip of one frame.
    Ref<MovieClip> addStill(std::string_view textureName);
    /// Shows the clip and lets it run: on the play scheduler, unless another is named.
    static void startClip(MovieClip& clip);
    static void startClip(MovieClip& clip, Juggler& juggler);
    void hideClip(MovieClip& clip) const;
    /// Shows the clip in place of all the others.
    void switchClip(MovieClip& clip) const;
    void playDeathClip(MovieClip& clip);
    static void centerOn(DisplayObject& object, const DisplayObject& picture);
    /// Shows the hit flash in the middle of `picture`, or `shift` to the right of it.
    void showHitFlash(const DisplayObject& picture, double shift = 0);
    /// Mirrors the view in place.
    void setMirrored(bool isMirrored);

    /// Starts the running state's period, in place of the last one. Freezing and dying end it.
    void startPatrolTimer(Juggler& juggler, Seconds period, std::function<void()> onComplete);
    void stopPatrolTimer() { _patrolTimer.cancel(); }
    /// A call on the play scheduler that comes even if the unit is dead or gone by then.
    Pending after(Seconds delay, std::function<void()> call);

private:
    static bool isMissileCapable();
    Ref<MovieClip> addClip(std::vector<Texture> frames, int framesPerSecond);

    EnemyTraits _traits;
    EnemyState _state;
    EnemyState _previousState;
    std::vector<Ref<MovieClip>> _clips;
    Pending _patrolTimer;
    Ref<Timer> _touchTimer;
    Ref<Touch> _touch;
    bool _missileEnable = false;
};

} // namespace game
