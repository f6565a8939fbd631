/*
 * Sets up the tank and the two soldiers, giving ACombatant their tables, clips and hit boxes and
 * overriding the points where they differ. A Soldier's onTap first looks for a headshot, which
 * kills without counting taps, and passes other taps on. The two soldiers also differ in what
 * follows a volley: one ends its fire time, the other goes straight into the next.
 */
#include "game/view/component/enemy/GroundForces.h"

#include "game/model/GameModelLocator.h"
#include "game/util/Layout.h"
#include "game/util/MathUtils.h"
#include "game/view/component/mission/AMission.h"

namespace game {
namespace {

constexpr Row TANK_ROWS[] = {
    {400, -300, 0.0}, {340, -280, 0.0}, {299, -250, 0.1}, {269, -220, 0.2},
    {242, -190, 0.3}, {218, -167, 0.4}, {189, -152, 0.5},
};

constexpr CombatantKind TANK{
    .traits = {.kind = "Tank", .id = StatIds::TANK, .tapSound = GUNSHOT},
    .movement = {Facing::Left, 2, 3, TANK_ROWS},
    .scoreValue = Tank::SCORE_VALUE,
    .tapsToDie = 4,
    .damage = 10,
    .damageLands = DamageLands::AtClipEnd,
    .showsHitFlash = true,
    .deathSound = levelSound("trafienie gracza przez czolg"),
};

constexpr Row SOLDIER_ROWS[] = {
    {300, -200, 0.0}, {170, -148, 0.0}, {145, -134, 0.1}, {130, -115, 0.2},
    {117, -94, 0.3},  {105, -80, 0.4},  {95, -80, 0.5},
};

constexpr CombatantKind SOLDIER{
    .traits = {.kind = "Soldier", .id = StatIds::SOLDIER, .tapSound = GUNSHOT},
    .movement = {Facing::Right, 2, 3, SOLDIER_ROWS},
    .scoreValue = Soldier::SCORE_VALUE,
    .tapsToDie = 2,
    .damage = 1,
    .damageLands = DamageLands::AtFirstShot,
    .showsHitFlash = true,
};

// Speeds are 0 and the row table is empty because this soldier doesn't cross: onAddedToStage sizes
// him, and advanceTime lifts him while he patrols.
constexpr CombatantKind SLIDE_SOLDIER{
    .traits = {.kind = "SlideSoldier", .id = StatIds::SOLDIER_SLIDE, .tapSound = GUNSHOT},
    .movement = {Facing::Right, 0, 0, {}},
    .scoreValue = SlideSoldier::SCORE_VALUE,
    .tapsToDie = 2,
    .shortestPatrol = 400ms,
    .longestPatrol = 400ms,
    .fireTest = FireTest::None,
    .damage = 1,
    .damageLands = DamageLands::AtFirstShot,
    .showsHitFlash = true,
};

constexpr Rect SOLDIER_HIT_BOX{0.25, 0, 0.5, 1};
/// The share of the hit box, from its top, that is the head.
constexpr double HEAD = 0.2;
constexpr Sound VOLLEY = sharedSound("seria uzi", 2);

} // namespace

Tank::Tank() : ACombatant(TANK) {
    _patrolClip = addClip("tank-patrol", 6);
    _fireClip = addClip("tank-fire", 12);
    addCenteredDeathClip();
    _smokeClip = addClip("enemy-smoke", 6);
    _smokeClip->moveTo({_patrolClip->width() / 2, 35});
    setRelativeHitBox({0.25, 1 / 3.0, 0.5, 0.5});
}

void Tank::patrol() {
    ACombatant::patrol();
    // Of 100 patrols about 40 start without this sound; 0.6 of the other 60 gives "gasiennica 2"
    // in 36 and "gasiennica 3" in 24.
    if (chance(0.6))
        playSound(levelSound(chance(0.6) ? "gasiennica 2" : "gasiennica 3"));
}

void Tank::hit() {
    // Tested before the base call, while the count still leaves out this tap, so the smoke starts
    // with the first hit and later ones don't restart it.
    if (hitCount == 0)
        startClip(*_smokeClip);
    ACombatant::hit();
}

void Tank::playShotSound() {
    after(0.6s, [] { playSound(levelSound(chance(0.6) ? "tank shot 1" : "tank shot 2")); });
}

Soldier::Soldier() : ACombatant(SOLDIER) {
    _patrolClip = addClip("soldier-patrol", 10);
    _fireClip = addClip("soldier-fire", 10);
    _firstDeathClip = addClip("soldier-hit-1", 10);
    _secondDeathClip = addClip("soldier-hit-2", 10);
    setRelativeHitBox(SOLDIER_HIT_BOX);
}

void Soldier::onTap(const Touch& touch) {
    // The point is taken into the touch area's own space, where the head is a fixed share, so the
    // row's scaling plays no part: 0.15 is a headshot, 0.3 is not. A dying soldier is excluded, or
    // another tap on the head would score again.
    if (state() != STATE_DESTROY && touchArea().globalToLocal(touch.position).y <= HEAD)
        headshot();
    else
        ACombatant::onTap(touch);
}

void Soldier::headshot() {
    gameModel().updateStats(StatIds::HEADSHOT);
    playSound(sharedSound("headshot"));
    gameModel().updateScore(SCORE_VALUE);
    setState(STATE_DESTROY);
}

void Soldier::destroy() {
    // Picked before the base call so that it finds the clip set; dying leaves previousState()
    // unchanged.
    _deathClip = previousState() == STATE_PATROL ? _firstDeathClip : _secondDeathClip;
    ACombatant::destroy();
}

void Soldier::awaitVolleyEnd() {
    startPatrolTimer(*AMission::JUGGLER, 1600ms, [this] { onFireTimeComplete(); });
}

void Soldier::playShotSound() {
    playSound(VOLLEY);
}

void Soldier::onHitFlash() {
    playSound(sharedSound("jek wroga po trafieniu"));
    ACombatant::onHitFlash();
}

SlideSoldier::SlideSoldier() : ACombatant(SLIDE_SOLDIER) {
    _patrolClip = addStill("soldier-fire-55");
    _fireClip = addClip("soldier-fire", 10);
    _deathClip = addClip("soldier-hit-1", 10);
    setRelativeHitBox(SOLDIER_HIT_BOX);
}

void SlideSoldier::onAddedToStage() {
    // ALaneUnit's entry is not called, so he is neither mirrored nor moved left by his width. Just
    // the seventh row places him: 15 design pixels up in the left half of the screen, 15 down in
    // the right.
    if (parent()->name != rowName(6))
        return;
    MathUtils::scaleProportionalByHeight(*this, scaled(85));
    const bool isAtWell = x <= screenWidth() / 2;
    y += scaled(isAtWell ? -15 : 15);
}

void SlideSoldier::advanceTime() {
    if (state() == STATE_PATROL)
        y -= scaled(0.5);
}

void SlideSoldier::awaitVolleyEnd() {
    // Sets the fire state again instead of ending the fire time, so volleys go on until death or
    // freezing ends the timer.
    startPatrolTimer(*AMission::JUGGLER, 2000ms, [this] { setState(STATE_FIRE); });
}

void SlideSoldier::playShotSound() {
    playSound(VOLLEY);
}

} // namespace game
