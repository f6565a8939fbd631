/*
 * Defines three bosses as data for ABoss: a row table, a BossKind with speeds, thresholds, hit box
 * shares and sounds, and a constructor that adds the remaining clips. The turn and patrol clips
 * must exist before the constructor bodies run, as smoke and explosions are placed by them. No
 * behaviour is overridden here.
 */
#include "game/view/component/enemy/Bosses.h"

#include "game/view/component/enemy/SeaForces.h"

namespace game {
namespace {

// Negative shifts lift the mech from the lane's point. Its seventh row lets it stand in
// "perspective 6" too, where its speed of 2.3 drops to 1.15 design pixels a step.
constexpr Row MECH_ROWS[] = {
    {460, -348, 0.0}, {380, -290, 0.0}, {342, -260, 0.1}, {307, -240, 0.2},
    {276, -200, 0.3}, {248, -180, 0.4}, {223, -170, 0.5},
};

// Designated fields must keep the order in which BossKind declares them. The hit box starts at
// about 0.32 heading right and at 0.1 heading left; being 0.6 wide, it ends at 0.92 or 0.7.
constexpr BossKind MECH{
    .traits = {.kind = "Mech", .id = StatIds::MECH, .tapSound = sharedSound("gunshot")},
    .movement = {Facing::Left, 2.3, 2.3, MECH_ROWS},
    .clipPrefix = "mech",
    .scoreValue = Mech::SCORE_VALUE,
    .smokesAt = 50,
    .diesAt = 100,
    .boxWidth = 0.6,
    .boxHeight = 1,
    .boxTop = 0,
    .boxLeftHeadingRight = 1 / 3.1,
    .boxLeftHeadingLeft = 1 / 10.0,
    .patrolShare = 0,
    .shortestPatrol = 5000ms,
    .patrolSound = levelSound("kroki mech", 20, 0.6),
    .isWalker = true,
    .burstSound = levelSound("mech strzelanie"),
    .burstTime = 2s,
    .damagePerTick = 1,
    .tapFlashChance = 0.8,
    .flashShift = 1 / 3.0,
    .flashesAtKillingMissile = true,
};

constexpr Row MEGACOPTER_ROWS[] = {
    {600, 200, 0.0}, {520, 250, 0.0}, {399, 260, 0.1}, {369, 170, 0.2}, {342, 100, 0.3}, {318, 0, 0.4},
};

constexpr BossKind MEGACOPTER{
    .traits = {.kind = "Megacopter", .id = StatIds::MEGACOPTER, .tapSound = sharedSound("gunshot")},
    .movement = {Facing::Right, 4, 4, MEGACOPTER_ROWS},
    .clipPrefix = "helicopter-boss",
    .scoreValue = Megacopter::SCORE_VALUE,
    .smokesAt = 60,
    .diesAt = 125,
    .boxWidth = 0.6,
    .boxHeight = 0.5,
    .boxTop = 1 / 3.4,
    .boxLeftHeadingRight = 1 / 4.2,
    .boxLeftHeadingLeft = 1 / 4.2,
    .patrolShare = 0.5,
    .shortestPatrol = 2000ms,
    .patrolSound = levelSound("helikopter leci 2", 20, 0.7),
    .burstSound = levelSound("ciezkie strzaly", 2),
    .burstTime = 3s,
    .damagePerTick = 1,
    .tapFlashChance = 0.6,
    .flashShift = 1 / 3.0,
    .flashesAtKillingMissile = false,
};

// The two farthest rows are alike.
constexpr Row MURKON_SUBMARINE_ROWS[] = {
    {600, 220, 0.0}, {400, 300, 0.0}, {320, 200, 0.1}, {256, 150, 0.2}, {204, 90, 0.3}, {204, 90, 0.3},
};

// smokesAt is left out, and the constructor likewise adds no smoke clip; the two belong together.
constexpr BossKind MURKON_SUBMARINE{
    .traits = {.kind = "MurkonSubmarine", .id = StatIds::MURKON_SUBMARINE, .tapSound = UNDERWATER_SHOT},
    .movement = {Facing::Right, 4, 4, MURKON_SUBMARINE_ROWS},
    .clipPrefix = "murkon-submarine",
    .scoreValue = MurkonSubmarine::SCORE_VALUE,
    .diesAt = 150,
    .boxWidth = 0.9,
    .boxHeight = 0.5,
    .boxTop = 1 / 4.0,
    .boxLeftHeadingRight = 0,
    .boxLeftHeadingLeft = 1 / 10.0,
    .patrolShare = 0.4,
    .shortestPatrol = 500ms,
    .patrolSound = SUBMARINE_ENGINE,
    .burstSound = levelSound("seria ciezka"),
    .burstTime = 2s,
    .damagePerTick = 2,
    .tapFlashChance = 0.6,
    .flashShift = 0,
    .flashesAtKillingMissile = true,
};

} // namespace

Mech::Mech() : ABoss(MECH) {
    _smokeClip = addClip("enemy-smoke", 6);
    _smokeClip->x = _turnClip->width() / 2;
    _deathClip = addClip("hit", 12);
    // Centred across, but not in height: over a turn clip 300 wide, a death clip 100 wide starts
    // at 100.
    _deathClip->x = (_turnClip->width() - _deathClip->width()) / 2;
}

Megacopter::Megacopter() : ABoss(MEGACOPTER) {
    _smokeClip = addClip("enemy-smoke", 6);
    centerOn(*_smokeClip, *_patrolClip);
    _deathClip = addClip("hit", 12);
    centerOn(*_deathClip, *_patrolClip);
}

MurkonSubmarine::MurkonSubmarine() : ABoss(MURKON_SUBMARINE) {
    _deathClip = addClip("explosion-water", 12);
    centerOn(*_deathClip, *_patrolClip);
}

} // namespace game
