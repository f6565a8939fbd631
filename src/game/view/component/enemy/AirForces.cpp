/*
 * Sets up the aircraft and the bomb: constant tables hold speeds, sizes, taps and damage, and the
 * constructors add the clips and hit boxes that ACombatant works with. A bomber's attack spans two
 * objects: the bomber fetches a bomb from the assets model, hangs it in itself and sets it
 * falling, but times the damage on its own. Freezing the bomber also takes a bomb that still hangs
 * there out of play.
 */
#include "game/view/component/enemy/AirForces.h"

#include "game/model/AssetsModel.h"
#include "game/util/Layout.h"
#include "game/view/component/mission/AMission.h"

namespace game {
namespace {

// A row is found by its index: under "perspective 2" a gunship drawn at speed 5 loses a tenth and
// flies at 4.5 design pixels a step.
constexpr Row VIETNAM_ROWS[] = {
    {720, 190, 0.0}, {430, 310, 0.0}, {299, 250, 0.1}, {269, 160, 0.2}, {242, 110, 0.3}, {218, 0, 0.4},
};

constexpr CombatantKind VIETNAM{
    .traits = {.kind = "Vietnam", .id = StatIds::VIETNAM, .tapSound = GUNSHOT},
    .movement = {Facing::Right, 5, 6, VIETNAM_ROWS},
    .scoreValue = Vietnam::SCORE_VALUE,
    .tapsToDie = 5,
    .shortestPatrol = 500ms,
    .longestPatrol = 500ms,
    .fireTest = FireTest::LeftEdgeOnScreen,
    .damage = 3,
    .damageLands = DamageLands::AtClipEnd,
    .showsHitFlash = true,
    .deathSound = levelSound("wybuch"),
};

constexpr Row HELICOPTER_ROWS[] = {
    {520, 280, 0.0}, {420, 300, 0.0}, {299, 260, 0.1}, {269, 170, 0.2}, {242, 100, 0.3}, {218, 0, 0.4},
};

constexpr CombatantKind HELICOPTER{
    .traits = {.kind = "Helicopter", .id = StatIds::HELICOPTER, .tapSound = GUNSHOT},
    .movement = {Facing::Right, 6, 7, HELICOPTER_ROWS},
    .scoreValue = Helicopter::SCORE_VALUE,
    .tapsToDie = 4,
    .shortestPatrol = 1000ms,
    .longestPatrol = 3000ms,
    .fireTest = FireTest::LeftEdgeOnScreen,
    .damage = 3,
    .damageLands = DamageLands::AtClipEnd,
    .showsHitFlash = true,
    .engineSound = levelSound("helikopter leci 2", 5, 0.5),
    .deathSound = levelSound("wybuch"),
};

constexpr Row BOMBER_ROWS[] = {
    {200, 350, 0}, {200, 300, 0}, {200, 250, 0}, {200, 200, 0}, {200, 100, 0}, {200, 0, 0},
};

constexpr CombatantKind BOMBER{
    .traits = {.kind = "Bomber", .id = StatIds::BOMBER, .tapSound = GUNSHOT},
    .movement = {.facing = Facing::Left, .minSpeed = 10, .maxSpeed = 10, .rows = BOMBER_ROWS, .leavesOnEdge = true},
    .scoreValue = Bomber::SCORE_VALUE,
    .tapsToDie = 2,
    .shortestPatrol = 1500ms,
    .longestPatrol = 1500ms,
    .damage = 5,
};

constexpr Rect AIRCRAFT_HIT_BOX{1 / 4.7, 1 / 3.0, 0.7, 0.3};
constexpr int BOMB_TAPS = 8;

} // namespace

Vietnam::Vietnam() : ACombatant(VIETNAM) {
    _patrolClip = addClip("vietnam-patrol", 6);
    _fireClip = addClip("vietnam-fire", 6);
    addCenteredDeathClip();
    setRelativeHitBox(AIRCRAFT_HIT_BOX);
}

void Vietnam::onAddedToStage() {
    ACombatant::onAddedToStage();
    playSound(levelSound("helikopter leci"));
}

void Vietnam::playShotSound() {
    // Kept so that playDeathSound can cut the burst short when the gunship is shot down while
    // firing.
    _fireSound = startSound(levelSound("strzaly vietnam", 0, 0.5));
}

void Vietnam::playDeathSound() {
    _fireSound.stop();
    ACombatant::playDeathSound();
}

Helicopter::Helicopter() : ACombatant(HELICOPTER) {
    _patrolClip = addClip("helicopter-patrol", 6);
    _fireClip = addClip("helicopter-fire", 12);
    addCenteredDeathClip();
    setRelativeHitBox(AIRCRAFT_HIT_BOX);
}

void Helicopter::playShotSound() {
    // The call comes even if the helicopter dies first, so it captures nothing of it.
    after(0.6s, [] { playSound(levelSound("strzal rakieta")); });
}

// With no row table, scale() changes nothing here, and the fall speed stays as drawn, between 9
// and 11 design pixels a step.
Bomb::Bomb()
    : ALaneUnit({.kind = "Bomb"}, {.facing = Facing::Left, .minSpeed = 9, .maxSpeed = 11, .leavesOnEdge = true}) {
    setRelativeHitBox(AIRCRAFT_HIT_BOX);
}

void Bomb::patrol() {
    startClip(*_picture);
    startPatrolTimer(*AMission::JUGGLER, FALL_TIME, [this] { freeze(); });
}

void Bomb::advanceTime() {
    y += patrolSpeed;
    if (hasLeftScreen())
        freeze();
}

void Bomb::hit() {
    ALaneUnit::hit();
    if (hitCount >= BOMB_TAPS)
        setState(STATE_DESTROY);
}

void Bomb::destroy() {
    ALaneUnit::destroy();
    freeze();
}

Bomber::Bomber() : ACombatant(BOMBER) {
    _patrolClip = addClip("bomber-patrol", 6);
    addCenteredDeathClip();
    // Far longer than the aircraft, which would otherwise be too fast to hit.
    const double length = 1.5 * view().width();
    setHitBox({length / 20, view().height() / 5, length, _deathClip->height()});
}

void Bomber::patrol() {
    ACombatant::patrol();
    playSound(levelSound("bomber fly"));
}

// The bomb is frozen first because it may still be in play from an earlier drop. Its side is set
// before it is added, since entering the stage reads it, and its position afterwards, since
// entering can shift x by the bomb's width.
void Bomber::fire() {
    playShotSound();
    Bomb& bomb = assetsModel().getBomb();
    bomb.freeze();
    bomb.patrolSide = patrolSide;
    bomb.unfreeze();
    _bomb = addChild(Ref(&bomb));
    bomb.moveTo({patrolSide ? x - scaled(670) : 0, 0});
    AMission::JUGGLER->add(bomb);
    bomb.setState(STATE_PATROL);
    // Runs apart from the bomb's own timer, so tapping the bomb to pieces doesn't call this off.
    after(Bomb::FALL_TIME, [this] { dealDamage(); });
}

void Bomber::playShotSound() {
    playSound(levelSound("bomber bomb"));
}

// The test on the parent leaves alone a bomb that has since been hung elsewhere.
void Bomber::freeze() {
    // A bomb left hanging here would count in the bomber's size when it next enters a row.
    if (_bomb && _bomb->parent() == this)
        _bomb->freeze();
    ACombatant::freeze();
}

} // namespace game
