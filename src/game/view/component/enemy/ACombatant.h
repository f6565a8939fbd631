#pragma once

#include "game/view/component/enemy/ALaneUnit.h"

namespace game {

enum class FireTest { WhollyOnScreen, LeftEdgeOnScreen, None };
enum class DamageLands { AtFirstShot, AtClipEnd };

struct CombatantKind {
    EnemyTraits traits;
    Movement movement;
    int scoreValue;
    int tapsToDie;
    /// The limits that the spawner's patrolTime is held to.
    Seconds shortestPatrol = 500ms;
    Seconds longestPatrol = Seconds::max();
    /// What must hold at the end of a patrol period for the unit to fire.
    FireTest fireTest = FireTest::WhollyOnScreen;
    int damage;
    DamageLands damageLands;
    bool showsHitFlash = false;
    /// Loops from the unit's entry until it is frozen.
    Sound engineSound;
    Sound deathSound;
};

/// The machine that all the troops of the waves run: patrol, stop and fire, patrol again, and die at enough taps.
class ACombatant : public ALaneUnit {
public:
    void freeze() override;
    void advanceTime() override;

protected:
    explicit ACombatant(const CombatantKind& kind) : ALaneUnit(kind.traits, kind.movement), _kind(kind) {}

    /// Adds the mission's explosion, or another clip, as a death clip in the middle of the patrol clip.
    void addCenteredDeathClip(std::string_view prefix = "hit");

    void onAddedToStage() override;
    void patrol() override;
    void fire() override;
    void destroy() override;
    void hit() override;
    void onTap(const Touch& touch) override;

    virtual bool isMoving() const { return state() == STATE_PATROL; }
    /// At the start of each volley.
    virtual void playShotSound() = 0;
    virtual void playDeathSound() { playSound(_kind.deathSound); }
    virtual void onHitFlash() { showHitFlash(*_patrolClip); }
    /// By default a volley lasts as long as the fire clip.
    virtual void awaitVolleyEnd();
    void onFireTimeComplete();
    void dealDamage() const;
    /// Soldiers and frogmen don't always go quietly.
    static void maybeCryOut();

    Ref<MovieClip> _patrolClip;
    Ref<MovieClip> _fireClip;
    Ref<MovieClip> _deathClip;

private:
    void onPatrolTimeComplete();

    const CombatantKind& _kind;
    SoundChannel _engineSound;
};

} // namespace game
