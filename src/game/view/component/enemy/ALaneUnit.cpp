/*
 * Sizes, places and moves units that cross the screen in a depth row, which is recognised by the
 * parent container's name. A speed is drawn at construction and again on each removal, because
 * entering a row cuts it in place; without a new draw the cuts would pile up from pass to pass.
 */
#include "game/view/component/enemy/ALaneUnit.h"

#include "game/util/Layout.h"
#include "game/util/MathUtils.h"

namespace game {

std::string rowName(std::size_t number) {
    return "perspective " + std::to_string(number);
}

ALaneUnit::ALaneUnit(const EnemyTraits& traits, const Movement& movement) : AEnemy(traits), _movement(movement) {
    drawSpeed();
}

void ALaneUnit::onAddedToStage() {
    faceHeading();
    // Comes before the shift below, which needs the scaled width to put the unit just outside the
    // left edge.
    scale();
    if (patrolSide)
        x -= width();
}

void ALaneUnit::onRemovedFromStage() {
    drawSpeed();
    setMirrored(false);
}

void ALaneUnit::scale() {
    for (std::size_t number = 0; number < _movement.rows.size(); ++number) {
        if (parent()->name != rowName(number))
            continue;
        const Row& row = _movement.rows[number];
        MathUtils::scaleProportionalByHeight(*this, scaled(row.height));
        y += scaled(row.shift);
        patrolSpeed *= 1 - row.speedCut;
    }
}

void ALaneUnit::drawSpeed() {
    patrolSpeed = scaled(MathUtils::randomRange(_movement.minSpeed, _movement.maxSpeed));
}

void ALaneUnit::cross() {
    step();
    if (hasLeftScreen())
        freeze();
}

bool ALaneUnit::isWhollyOnScreen() const {
    return x > 0 && x + width() < screenWidth();
}

bool ALaneUnit::hasLeftScreen() const {
    // A unit 80 wide at x = -80 gives 0, which counts as gone only with leavesOnEdge.
    const double beyond = x > 0 ? x - screenWidth() : -x - width();
    return _movement.leavesOnEdge ? beyond >= 0 : beyond > 0;
}

} // namespace game
