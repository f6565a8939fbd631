/*
 * Sets up two animals that cross the water and swim faster after each tap; the whale keeps moving
 * in every state, while the octopus alternates swimming and resting.
 */
#include "game/view/component/enemy/SeaAnimals.h"

#include "game/util/Layout.h"
#include "game/util/MathUtils.h"
#include "game/view/component/mission/AMission.h"

namespace game {
namespace {

// The middle half of the picture's width, from 0.25 to 0.75, at full height.
constexpr Rect HIT_BOX{0.25, 0, 0.5, 1};
/// In screen pixels a step, whatever the screen's size.
constexpr double STARTLED_SPEED_GAIN = 2;

} // namespace

Whale::Whale()
    : ALaneUnit({.kind = "Whale", .role = Role::Animal, .rewindsClips = false},
                {.facing = Facing::Right, .minSpeed = 0.1, .maxSpeed = 0.5, .leavesOnEdge = true}) {
    setRelativeHitBox(HIT_BOX);
}

void Whale::patrol() {
    MathUtils::scaleProportionalByHeight(*this, scaled(300));
    startClip(*_clip);
}

// The gain adds up: a patrolSpeed of 0.5 becomes 2.5 after one tap and 4.5 after two.
void Whale::hit() {
    ALaneUnit::hit();
    patrolSpeed += STARTLED_SPEED_GAIN;
    playSound(levelSound("whale"));
}

Octopus::Octopus()
    : AWalker({.kind = "Octopus", .role = Role::Animal, .rewindsClips = false},
              {.facing = Facing::Left, .minSpeed = 1, .maxSpeed = 2, .leavesOnEdge = true}, *AMission::JUGGLER) {
    _patrolClip = addClip("octopus-left", 6);
    _idleClip = addClip("octopus-up", 4);
    setRelativeHitBox(HIT_BOX);
}

void Octopus::hit() {
    AWalker::hit();
    // A resting octopus doesn't cross, so without this the higher speed would show only after its
    // rest.
    setState(STATE_PATROL);
    patrolSpeed += STARTLED_SPEED_GAIN;
    playSound(levelSound("oct"));
}

} // namespace game
