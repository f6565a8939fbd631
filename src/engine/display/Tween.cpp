/*
 * Moves a display object's values along a straight line, one step per advance. The step count
 * starts below zero to cover the delay, the start values are read at step 1, and the tween
 * disposes itself at its last step or once its target is gone.
 */
#include "engine/display/Tween.h"

namespace engine {
namespace {

class RunningTween final : public Animatable {
public:
    // A delay of 3 steps starts the count at -3, so the fourth advance is step 1. The length is at
    // least 1, which keeps the division by it valid and lets a zero duration finish in one step.
    RunningTween(DisplayObject& target, Tween tween)
        : _target(&target), _tween(std::move(tween)), _step(-toSteps(_tween.delay)),
          _length(std::max(1, toSteps(_tween.duration))) {}

    void advanceTime() override {
        DisplayObject* target = _target.get();
        if (!target)
            return dispose();
        if (++_step <= 0)
            return;
        if (_step == 1)
            _from = {target->x, target->y, target->width(), target->height(), target->alpha};
        apply(*target, static_cast<double>(_step) / _length);
        if (_step == _length) {
            dispose();
            _tween.onComplete();
        }
    }

private:
    void apply(DisplayObject& target, double progress) const {
        const TweenValues& to = _tween.to;
        // At progress 1 this form gives the end value without a rounding error.
        const auto between = [progress](double start, double end) { return start * (1 - progress) + end * progress; };
        if (to.x)
            target.x = between(*_from.x, *to.x);
        if (to.y)
            target.y = between(*_from.y, *to.y);
        if (to.width)
            target.setWidth(between(*_from.width, *to.width));
        if (to.height)
            target.setHeight(between(*_from.height, *to.height));
        if (to.alpha)
            target.alpha = between(*_from.alpha, *to.alpha);
    }

    Handle<DisplayObject> _target;
    Tween _tween;
    TweenValues _from;
    int _step;
    int _length;
};

} // namespace

Pending startTween(Juggler& juggler, DisplayObject& target, Tween tween) {
    return juggler.run(make<RunningTween>(target, std::move(tween)));
}

} // namespace engine
