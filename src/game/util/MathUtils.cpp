/*
 * Draws random numbers from the runtime's generator and resizes display objects in proportion,
 * with one factor for both scales.
 */
#include "game/util/MathUtils.h"

namespace game {
namespace {

void resize(DisplayObject& target, double factor) {
    target.scaleX *= factor;
    target.scaleY *= factor;
}

} // namespace

double MathUtils::randomRange(double min, double max, bool round) {
    // With 1, 3 and rounding, numbers below 1.5 give 1, those from 1.5 up to 2.5 give 2, and the
    // rest give 3.
    const double number = min + Runtime::current().random().next() * (max - min);
    return round ? std::floor(number + 0.5) : number;
}

void MathUtils::scaleProportionalByWidth(DisplayObject& target, double width) {
    // The factor is relative to the present size: a target 50 wide that should be 100 wide has
    // both its scales doubled.
    if (const Rect bounds = target.bounds(); !bounds.isEmpty())
        resize(target, width / bounds.width);
}

void MathUtils::scaleProportionalByHeight(DisplayObject& target, double height) {
    if (const Rect bounds = target.bounds(); !bounds.isEmpty())
        resize(target, height / bounds.height);
}

} // namespace game
