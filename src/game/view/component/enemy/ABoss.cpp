/*
 * Runs the boss as a cycle: a patrol timer leads to fire(), the end of the turn clip opens the
 * burst, and the burst's timer leads back to patrol. During a burst, doFire() books itself again
 * at each tick and hurts the player. Damage from taps and missiles gathers in hitCount, and
 * survivesDamage() decides on smoke and death. A short press is a tap, while a hold passes the aim
 * to the mission.
 */
#include "game/view/component/enemy/ABoss.h"

#include "game/model/GameModelLocator.h"
#include "game/util/MathUtils.h"
#include "game/view/component/ASpawner.h"
#include "game/view/component/Health.h"
#include "game/view/component/mission/AMission.h"

namespace game {
namespace {

constexpr Seconds DAMAGE_TICK = 0.1s;
constexpr int TAP_DAMAGE = 2;

// There must be a current mission, as the pointer is not checked.
AMission& mission() {
    return *gameModel().currentMission.get();
}

} // namespace

// _kind is a reference, so the BossKind has to outlive the boss.
ABoss::ABoss(const BossKind& kind) : ALaneUnit(kind.traits, kind.movement), _kind(kind) {
    const std::string prefix(kind.clipPrefix);
    _patrolClip = addClip(prefix + "-patrol", 10);
    _turnClip = addClip(prefix + "-turn", 8);
    _turnClip->loop = false;
    _fireClip = addClip(prefix + "-fire", 10);
}

void ABoss::onAddedToStage() {
    const Rect picture = view().bounds();
    // The top is a share of the width, the height a share of the height. For a 400 by 200 picture,
    // boxTop 0.1 and boxHeight 0.5 give a top of 40 and a height of 100.
    const double left = patrolSide ? _kind.boxLeftHeadingRight : _kind.boxLeftHeadingLeft;
    setHitBox({picture.width * left, picture.width * _kind.boxTop, picture.width * _kind.boxWidth,
               picture.height * _kind.boxHeight});
    ALaneUnit::onAddedToStage();
    // A walker's sound starts in patrol() instead, since it falls silent at every burst.
    if (!_kind.isWalker)
        startPatrolSound();
}

void ABoss::startPatrolSound() {
    _patrolSound.stop();
    _patrolSound = startSound(_kind.patrolSound);
}

void ABoss::showPose(MovieClip& clip) {
    for (MovieClip* pose : {_patrolClip.get(), _turnClip.get(), _fireClip.get()}) {
        if (pose != &clip)
            hideClip(*pose);
    }
    startClip(clip);
}

void ABoss::advanceTime() {
    // The boss stands still while it turns and fires.
    if (state() != STATE_PATROL)
        return;
    cross();
    // cross() can end the run by taking the boss out of play, and the spawner then brings it back.
    if (!isPlaying)
        mission().enemySpawner->spawnBoss();
}

void ABoss::patrol() {
    showPose(*_patrolClip);
    if (_kind.isWalker)
        startPatrolSound();
    // With a patrolTime of 4 s, a share of 0.5 and a shortest patrol of 3 s, the patrol lasts 3 s,
    // not 2.
    startPatrolTimer(*AMission::JUGGLER, std::max(patrolTime * _kind.patrolShare, _kind.shortestPatrol),
                     [this] { onPatrolTimeComplete(); });
}

void ABoss::onPatrolTimeComplete() {
    // If part of the boss is off the screen, a new patrol period begins and the test is repeated
    // at its end.
    setState(isWhollyOnScreen() ? STATE_FIRE : STATE_PATROL);
}

void ABoss::fire() {
    showPose(*_turnClip);
    // hideClip() clears onComplete whenever another pose is shown, so the handler is set anew for
    // each turn.
    _turnClip->onComplete = {this, [this] { onTurnTimeComplete(); }};
    if (_kind.isWalker) {
        _patrolSound.stop();
        _fireSound = startSound(_kind.burstSound);
    }
}

void ABoss::onTurnTimeComplete() {
    showPose(*_fireClip);
    if (!_kind.isWalker)
        _fireSound = startSound(_kind.burstSound);
    startPatrolTimer(*AMission::JUGGLER, _kind.burstTime, [this] { onFireTimeComplete(); });
    scheduleDamage();
}

void ABoss::scheduleDamage() {
    _nextDamage = after(DAMAGE_TICK, [this] { doFire(); });
}

void ABoss::doFire() {
    // The next tick is booked before the hit, so _nextDamage already holds it if the hit leads to
    // endBurst().
    scheduleDamage();
    gameModel().health->hit(_kind.damagePerTick);
}

void ABoss::onFireTimeComplete() {
    endBurst();
    setState(STATE_PATROL);
}

void ABoss::endBurst() {
    _nextDamage.cancel();
    _fireSound.stop();
}

void ABoss::hit() {
    hitCount += TAP_DAMAGE;
    if (survivesDamage() && chance(_kind.tapFlashChance))
        flash();
}

void ABoss::hardHit() {
    ALaneUnit::hardHit();
    takeMissile();
}

void ABoss::perfect() {
    ALaneUnit::perfect();
    ++gameModel().healCount;
    takeMissile();
}

void ABoss::takeMissile() {
    // survivesDamage() must stand first: it is what applies the smoke or the death, and the flag
    // would otherwise skip it.
    if (survivesDamage() || _kind.flashesAtKillingMissile)
        flash();
}

bool ABoss::survivesDamage() {
    // Taps still land on the wreck, but it dies only once.
    if (state() == STATE_DESTROY)
        return true;
    if (_smokeClip && hitCount >= _kind.smokesAt)
        startClip(*_smokeClip);
    if (hitCount < _kind.diesAt)
        return true;
    // This runs destroy() before it returns. With diesAt at 100, a tap that lifts hitCount from 99
    // to 101 gets here.
    setState(STATE_DESTROY);
    return false;
}

void ABoss::flash() {
    showHitFlash(*_patrolClip, patrolSide ? view().width() * _kind.flashShift : 0);
}

void ABoss::destroy() {
    ALaneUnit::destroy();
    mission().isBossKilled = true;
    endBurst();
    _patrolSound.stop();
    playSound(levelSound("aarrrgh"));
    playSound(levelSound("wybuch"));
    gameModel().updateScore(_kind.scoreValue);
    // Every other clip is hidden, the smoke included, and the clip's end calls
    // onDestroyAnimationComplete().
    playDeathClip(*_deathClip);
}

void ABoss::onDestroyAnimationComplete() {
    ALaneUnit::onDestroyAnimationComplete();
    waitUntilDestroySoundIsComplete();
}

void ABoss::waitUntilDestroySoundIsComplete() {
    // Long enough for his cry to end before the outro silences everything.
    after(2s, [] { mission().initLevelComplete(); });
}

void ABoss::onPress(Touch& touch) {
    _isLongTouch = false;
    if (!mission().isBossKilled)
        startHold(touch);
}

void ABoss::onTouchTimerTick(Touch& touch) {
    if (mission().isBossKilled)
        return;
    // Set even without ammunition, so that letting go after a long hold never counts as a tap.
    _isLongTouch = true;
    if (gameModel().currentMissile > 0)
        mission().startTargeting(touch.position);
    else
        startSound(AMission::NO_AMMO);
}

void ABoss::onRelease(Touch& /*touch*/) {
    endHold();
    if (_isLongTouch)
        return mission().releaseBossLock();
    hit();
    playSound(tapSound());
}

void ABoss::onCancel() {
    endHold();
    if (_isLongTouch)
        mission().dropBossLock();
}

} // namespace game
