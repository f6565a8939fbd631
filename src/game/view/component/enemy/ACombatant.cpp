/*
 * Drives a unit from patrol to volley and back: the patrol timer ends in a test of its place on
 * the screen, and the volley ends with the fire clip unless a subclass decides otherwise. The kind
 * sets whether the player is hurt at the start or the end of the volley, and how many taps kill.
 */
#include "game/view/component/enemy/ACombatant.h"

#include "game/model/GameModelLocator.h"
#include "game/util/MathUtils.h"
#include "game/view/component/Health.h"
#include "game/view/component/mission/AMission.h"

namespace game {

void ACombatant::addCenteredDeathClip(std::string_view prefix) {
    _deathClip = addClip(prefix, 12);
    // _patrolClip has to be added first, as its size gives the middle.
    centerOn(*_deathClip, *_patrolClip);
}

void ACombatant::onAddedToStage() {
    ALaneUnit::onAddedToStage();
    _engineSound.stop();
    _engineSound = startSound(_kind.engineSound);
}

void ACombatant::freeze() {
    ALaneUnit::freeze();
    _engineSound.stop();
}

void ACombatant::advanceTime() {
    if (isMoving())
        cross();
}

void ACombatant::patrol() {
    // A unit without a fire clip can patrol, but fire() needs one unless it is overridden.
    if (_fireClip)
        hideClip(*_fireClip);
    startClip(*_patrolClip);
    // With the default shortest patrol, a patrolTime of 0.2 s is raised to 0.5 s.
    startPatrolTimer(*AMission::JUGGLER, std::clamp(patrolTime, _kind.shortestPatrol, _kind.longestPatrol),
                     [this] { onPatrolTimeComplete(); });
}

void ACombatant::onPatrolTimeComplete() {
    // None passes anywhere. LeftEdgeOnScreen passes once x is above 0, even if the right side
    // still sticks out. A failed test starts another patrol period.
    const bool canFire = _kind.fireTest == FireTest::None || (_kind.fireTest == FireTest::LeftEdgeOnScreen && x > 0) ||
                         isWhollyOnScreen();
    setState(canFire ? STATE_FIRE : STATE_PATROL);
}

void ACombatant::fire() {
    hideClip(*_patrolClip);
    startClip(*_fireClip);
    // patrol() hides the fire clip and so clears its onComplete, which is why each volley sets it
    // again.
    awaitVolleyEnd();
    if (_kind.damageLands == DamageLands::AtFirstShot)
        dealDamage();
    playShotSound();
}

void ACombatant::awaitVolleyEnd() {
    _fireClip->onComplete = {this, [this] { onFireTimeComplete(); }};
}

void ACombatant::onFireTimeComplete() {
    if (_kind.damageLands == DamageLands::AtClipEnd)
        dealDamage();
    setState(STATE_PATROL);
}

void ACombatant::dealDamage() const {
    gameModel().health->hit(_kind.damage);
}

void ACombatant::onTap(const Touch& /*touch*/) {
    // Without this test, taps on the wreck could add up to a second death and a second score.
    if (state() != STATE_DESTROY)
        hit();
}

void ACombatant::hit() {
    ALaneUnit::hit();
    if (hitCount >= _kind.tapsToDie)
        setState(STATE_DESTROY);
    else if (_kind.showsHitFlash && chance(0.6))
        onHitFlash();
}

void ACombatant::destroy() {
    ALaneUnit::destroy();
    gameModel().updateScore(_kind.scoreValue);
    playDeathClip(*_deathClip);
    playDeathSound();
}

void ACombatant::maybeCryOut() {
    // The chances come to 0.36 for pain1, 0.24 for pain2 and 0.4 for silence.
    if (chance(0.6))
        playSound(sharedSound(chance(0.6) ? "pain1" : "pain2", 0, 0.3));
}

} // namespace game
