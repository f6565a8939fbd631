#pragma once

#include "game/view/component/enemy/ALaneUnit.h"

namespace game {

struct BossKind {
    EnemyTraits traits;
    Movement movement;
    /// Begins the names of the patrol, turn and fire clips.
    std::string_view clipPrefix;
    int scoreValue;
    /// The hitCount at which it starts to smoke, if it has a smoke clip, and at which it dies.
    int smokesAt = 0;
    int diesAt;

    /// The hit box: its size in shares of the picture's, and its top and left in shares of the picture's width.
    double boxWidth;
    double boxHeight;
    double boxTop;
    double boxLeftHeadingRight;
    double boxLeftHeadingLeft;

    /// A patrol lasts this share of the spawner's patrolTime, but no less than the shortest.
    double patrolShare;
    Seconds shortestPatrol;
    Sound patrolSound;
    /// A walker is heard while it walks, and opens fire with a sound as it turns. An engine runs all the time.
    bool isWalker = false;

    Sound burstSound;
    Seconds burstTime;
    int damagePerTick;

    double tapFlashChance;
    /// How far right of the middle the flash sits while it heads right, in shares of the picture's width.
    double flashShift;
    bool flashesAtKillingMissile;
};

/// The machine of the three bosses: cross the screen, turn on the player for a burst now and then, and come back
/// in another row. A tap wounds it, and a hold locks the heavy missile on.
class ABoss : public ALaneUnit {
public:
    void perfect() override;
    void hardHit() override;
    void advanceTime() override;

protected:
    explicit ABoss(const BossKind& kind);

    Ref<MovieClip> _patrolClip;
    Ref<MovieClip> _turnClip;
    Ref<MovieClip> _fireClip;
    /// Each boss adds these two itself; the smoke is optional.
    Ref<MovieClip> _smokeClip;
    Ref<MovieClip> _deathClip;

private:
    void onAddedToStage() override;
    void startPatrolSound();
    void showPose(MovieClip& clip);

    void patrol() override;
    void onPatrolTimeComplete();
    void fire() override;
    void onTurnTimeComplete();
    void scheduleDamage();
    void doFire();
    void onFireTimeComplete();
    void endBurst();

    void hit() override;
    void takeMissile();
    /// Smokes or dies if the damage so far calls for it. True if it lives.
    bool survivesDamage();
    void flash();
    void destroy() override;
    void onDestroyAnimationComplete() override;
    void waitUntilDestroySoundIsComplete();

    void onPress(Touch& touch) override;
    void onTouchTimerTick(Touch& touch) override;
    void onRelease(Touch& touch) override;
    void onCancel() override;

    const BossKind& _kind;
    SoundChannel _patrolSound;
    SoundChannel _fireSound;
    Pending _nextDamage;
    bool _isLongTouch = false;
};

} // namespace game
