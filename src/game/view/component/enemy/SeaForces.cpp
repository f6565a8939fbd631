/*
 * Describes each sea enemy in a constant table, which its constructor hands to ACombatant along
 * with the clips for patrol, fire and death. The two diver kinds share their rows and one base
 * constructor, and differ in clip prefix, speed, score and sounds. Shot sounds are played by
 * overrides, some of them after a delay.
 */
#include "game/view/component/enemy/SeaForces.h"

#include "game/util/Layout.h"

namespace game {
namespace {

constexpr Row DIVER_ROWS[] = {
    {450, 340, 0.0}, {250, 400, 0.0}, {225, 330, 0.1}, {202, 270, 0.2}, {180, 200, 0.3}, {152, 130, 0.4},
};

// Names no deathSound, because Diver overrides playDeathSound() instead.
constexpr CombatantKind DIVER{
    .traits = {.kind = "Diver", .id = StatIds::DIVER, .tapSound = UNDERWATER_SHOT},
    .movement = {Facing::Right, 2, 3, DIVER_ROWS},
    .scoreValue = Diver::SCORE_VALUE,
    .tapsToDie = 3,
    .damage = 1,
    .damageLands = DamageLands::AtFirstShot,
};

// Faster than the plain diver, but takes as many taps and does the same damage.
constexpr CombatantKind STEEL_DIVER{
    .traits = {.kind = "SteelDiver", .id = StatIds::STEEL_DIVER, .tapSound = UNDERWATER_SHOT},
    .movement = {Facing::Right, 3, 4, DIVER_ROWS},
    .scoreValue = SteelDiver::SCORE_VALUE,
    .tapsToDie = 3,
    .damage = 1,
    .damageLands = DamageLands::AtFirstShot,
    .deathSound = levelSound("2_SHARK WYBUCH"),
};

// The spawner never sends one to the farthest row.
constexpr Row SUBMARINE_ROWS[] = {
    {600, 260, 0.0}, {400, 300, 0.0}, {320, 200, 0.1}, {256, 150, 0.2}, {204, 90, 0.3},
};

// Its damage counts at the end of the clip, not at the first shot as with the divers.
constexpr CombatantKind SUBMARINE{
    .traits = {.kind = "Submarine", .id = StatIds::SUBMARINE, .tapSound = UNDERWATER_SHOT},
    .movement = {Facing::Right, 3, 4, SUBMARINE_ROWS},
    .scoreValue = Submarine::SCORE_VALUE,
    .tapsToDie = 6,
    .longestPatrol = 3000ms,
    .damage = 10,
    .damageLands = DamageLands::AtClipEnd,
    .engineSound = SUBMARINE_ENGINE,
    .deathSound = levelSound("wybuch"),
};

} // namespace

// Clips are found by name: the prefix "diver" gives "diver-patrol" and "diver-fire". Both kinds
// share the death clip.
ADiver::ADiver(const CombatantKind& kind, const std::string& prefix) : ACombatant(kind) {
    _patrolClip = addClip(prefix + "-patrol", 7);
    _fireClip = addClip(prefix + "-fire", 10);
    _deathClip = addClip("shot-5", 10);
    _deathClip->moveTo(scaled({50, 35}));
    const Rect picture = view().bounds();
    setHitBox({picture.width / 4, picture.width / 4, picture.width / 2, picture.height / 2});
}

Diver::Diver() : ADiver(DIVER, "diver") {}

void Diver::playShotSound() {
    playSound(levelSound("strzal nurek"));
}

SteelDiver::SteelDiver() : ADiver(STEEL_DIVER, "steeldiver") {}

void SteelDiver::playShotSound() {
    after(0.3s, [] { playSound(levelSound("steel-seria")); });
}

Submarine::Submarine() : ACombatant(SUBMARINE) {
    _patrolClip = addClip("submarine-patrol", 6);
    _fireClip = addClip("submarine-fire", 12);
    addCenteredDeathClip("explosion-water");
    // Fractions of the picture: about 0.21 to 0.91 across and 0.33 to 0.83 down.
    setRelativeHitBox({1 / 4.7, 1 / 3.0, 0.7, 0.5});
}

void Submarine::playShotSound() {
    // Waits 0.6 seconds from the call before the sound starts.
    after(0.6s, [] { playSound(levelSound("5_TORPEDA_STRZAL")); });
}

} // namespace game
