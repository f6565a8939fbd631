/*
 * Turns touches, wheel notches and calls into one clamped position, and moves the content and the
 * bar to match. Changes go through setPosition(), which then lets a subclass react in onScroll().
 * Either a grip or a glide drives the content, not both: a grip follows one finger and measures
 * its speed, and letting go may turn that speed into a glide. The steady juggler advances both,
 * and the scroller leaves it on the first step that finds neither.
 */
#include "engine/ui/Scroller.h"

#include "engine/Runtime.h"

namespace engine {
namespace {

/// A finger that has moved less than this is still tapping.
constexpr double DRAG_THRESHOLD = 10;
constexpr double WHEEL_NOTCH = 120;
constexpr Seconds WHEEL_TIME{0.2};
/// How long a throw runs if no end stops it first.
constexpr int THROW_STEPS = 75;
constexpr double SLOWEST_THROW = 1;
constexpr double SPEED_SMOOTHING = 0.4;
constexpr double BAR_THICKNESS = 4;
constexpr double SHORTEST_BAR = 28;

/// A glide starts at this many times its average speed, and slows to a stop.
constexpr double EASE_POWER = 3;

// Halfway through the time, 7/8 of the way is done: 1 - 0.5^3.
double easeOut(double ratio) {
    return 1 - std::pow(1 - ratio, EASE_POWER);
}

} // namespace

Scroller::Scroller(Axis axis, double width, double height)
    : _theme(Runtime::current().theme), _axis(axis), _window{0, 0, width, height}, _content(addChild(make<Sprite>())),
      _track(addBarPart(0.2)), _bar(addBarPart(0.8)) {
    clipRect = _window;
    placeBar();
    onTouch = {this, [this](Touch& touch) { handleTouch(touch); }};
    onWheel = {this, [this](double notches) {
                   // Counts from the end of a running glide, so that quick notches add up.
                   scrollTo((_glide ? _glide->to : _position) + notches * WHEEL_NOTCH * _theme.scale, WHEEL_TIME);
               }};
}

void Scroller::scrollTo(double position, Seconds duration) {
    _grip.reset();
    _glide.reset();
    // A glide of 0 steps would divide by zero in advanceTime().
    if (toSteps(duration) == 0)
        return setPosition(position);
    _glide = Glide{.from = _position, .to = clamped(position), .steps = toSteps(duration)};
    Runtime::current().steadyJuggler().add(*this);
}

DisplayObject* Scroller::hitTest(Point point) {
    // The gaps between the items take hold of a finger too.
    if (DisplayObject* item = Sprite::hitTest(point))
        return item;
    return localBounds().contains(point) ? this : nullptr;
}

void Scroller::advanceTime() {
    if (_grip) {
        // Goes 40% of the way to the latest travel: from rest, two steps of 10 pixels give 4, then
        // 6.4. A finger that pauses lets the speed die away.
        _grip->speed += (std::exchange(_grip->travel, 0) - _grip->speed) * SPEED_SMOOTHING;
    } else if (_glide) {
        const double ratio = static_cast<double>(++_glide->stepsDone) / _glide->steps;
        setPosition(std::lerp(_glide->from, _glide->to, easeOut(ratio)));
        if (ratio >= 1)
            _glide.reset();
    } else {
        leaveJuggler();
    }
}

void Scroller::setContentLength(double length) {
    _contentLength = length;
    // Clamps anew, since shorter content may end before the old position.
    setPosition(_position);
}

void Scroller::handleTouch(const Touch& touch) {
    const double at = along(globalToLocal(touch.position));
    if (touch.phase == TouchPhase::Began && !_grip) {
        _glide.reset();
        _grip = Grip{.finger = touch.finger, .at = at};
        Runtime::current().steadyJuggler().add(*this);
    }
    // Ignores other fingers, and also the one whose grip scrollTo() has taken away.
    if (!_grip || _grip->finger != touch.finger)
        return;
    if (touch.phase == TouchPhase::Cancelled)
        return _grip.reset();
    follow(at);
    if (touch.phase == TouchPhase::Ended)
        throwAt(std::exchange(_grip, {})->speed);
}

void Scroller::follow(double at) {
    const double distance = _grip->at - at;
    // `at` stays put until the threshold is passed, so small moves add up and are then applied in
    // one go.
    if (!_grip->isDragging && std::abs(distance) < DRAG_THRESHOLD * _theme.scale)
        return;
    _grip->isDragging = true;
    _grip->at = at;
    _grip->travel += distance;
    setPosition(_position + distance);
}

void Scroller::throwAt(double speed) {
    if (std::abs(speed) < SLOWEST_THROW * _theme.scale)
        return;
    // Timed so that the glide takes over at the finger's speed, however near the end is.
    const double target = clamped(_position + speed * THROW_STEPS / EASE_POWER);
    // A distance of 500 at speed 20 takes 500 * 3 / 20 = 75 steps; if the end is only 100 away,
    // 15.
    scrollTo(target, toSeconds(static_cast<int>(std::ceil((target - _position) * EASE_POWER / speed))));
}

void Scroller::setPosition(double position) {
    _position = clamped(position);
    // On whole pixels, so that text stays sharp.
    (_axis == Axis::Horizontal ? _content->x : _content->y) = -std::round(_position);
    placeBar();
    onScroll();
}

Ref<Quad> Scroller::addBarPart(double opacity) {
    const Ref<Quad> part = addChild(make<Quad>(1, 1, _theme.paper));
    part->alpha = opacity;
    part->touchable = false;
    return part;
}

void Scroller::placeBar() {
    _track->visible = _bar->visible = maxScrollPosition() > 0;
    if (!_bar->visible)
        return;
    // A window of 200 on content of 800 shows a quarter, so the bar is 50 long unless the minimum
    // is more.
    const double length = std::max(SHORTEST_BAR * _theme.scale, windowLength() * windowLength() / _contentLength);
    placeAlongEdge(*_track, 0, windowLength());
    // The bar moves in the room that its length leaves, and so meets the far end at the last
    // position.
    placeAlongEdge(*_bar, (windowLength() - length) * _position / maxScrollPosition(), length);
}

void Scroller::placeAlongEdge(Quad& part, double start, double length) const {
    const double thickness = BAR_THICKNESS * _theme.scale;
    const Rect box = _axis == Axis::Horizontal ? Rect{start, _window.height - thickness, length, thickness}
                                               : Rect{_window.width - thickness, start, thickness, length};
    part.moveTo({box.x, box.y});
    part.setWidth(box.width);
    part.setHeight(box.height);
}

} // namespace engine
