/*
 * Sets up traffic that taps can hurry but not stop. A flier's constructor has to call addFlight,
 * since the patrol hook starts the clip made there. Size and speed cut come from the row on entry,
 * unless a class sets its own.
 */
#include "game/view/component/enemy/Fliers.h"

#include "game/util/Layout.h"
#include "game/util/MathUtils.h"
#include "game/view/component/mission/AMission.h"

namespace game {
namespace {

constexpr Row STORK_ROWS[] = {
    {90, 260, 0.0}, {75, 500, 0.0}, {70, 390, 0.1}, {60, 320, 0.2}, {50, 200, 0.3}, {38, 100, 0.4},
};

constexpr Row PLANE_ROWS[] = {
    {520, 260, 0.0}, {320, 400, 0.0}, {299, 320, 0.1}, {269, 220, 0.2}, {242, 150, 0.3}, {218, 0, 0.4},
};

constexpr Movement flight(double minSpeed, double maxSpeed, RowTable rows) {
    return {.facing = Facing::Right, .minSpeed = minSpeed, .maxSpeed = maxSpeed, .rows = rows, .leavesOnEdge = true};
}

/// In screen pixels a step, whatever the screen's size.
constexpr double STARTLED_SPEED_GAIN = 5;

} // namespace

void AFlier::addFlight(std::string_view prefix, int framesPerSecond, double hitBoxTop) {
    _clip = addClip(prefix, framesPerSecond);
    setRelativeHitBox({1 / 4.7, hitBoxTop, 0.7, 0.5});
}

void AFlier::hit() {
    ALaneUnit::hit();
    // Adds up tap by tap, and is lost when the speed is redrawn on removal.
    patrolSpeed += STARTLED_SPEED_GAIN;
}

Stork::Stork() : AFlier("Stork", flight(3, 4, STORK_ROWS)) {
    addFlight("stork", 10, 1 / 3.0);
}

void Stork::hit() {
    AFlier::hit();
    playSound(levelSound("bocian"));
}

// The row table can be empty because scale() is overridden: a fly is 200 design pixels high in any
// row and loses no speed.
Fly::Fly() : AFlier("Fly", flight(3, 4, {})) {
    addFlight("HM_FLY", 10, 1 / 3.0);
}

void Fly::scale() {
    MathUtils::scaleProportionalByHeight(*this, scaled(200));
}

Plane::Plane() : AFlier("Plane", flight(22, 28, PLANE_ROWS)) {
    addFlight("plane", 6, 0);
}

void Plane::presentation() {
    MathUtils::scaleProportionalByHeight(*this, scaled(400));
    // Replaces the drawn 22 to 28 with a slower, fixed speed.
    patrolSpeed = scaled(8);
    startClip(*_clip, *AMission::JUGGLER_BONUS);
}

} // namespace game
