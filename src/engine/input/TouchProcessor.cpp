/*
 * Turns raw finger input into Touch records and hands them to display objects. A press is listed
 * from Began until a phase other than Moved, and later phases go to the object first hit, wherever
 * the finger is by then. The list is changed before handlers run, so they may call back into the
 * processor.
 */
#include "engine/input/TouchProcessor.h"

namespace engine {
namespace {

bool canBeTouched(const DisplayObject& target) {
    for (const DisplayObject* object = &target; object; object = object->parent()) {
        if (!object->visible || !object->touchable)
            return false;
    }
    return target.isOnStage();
}

/// The object and its ancestors, held so that the handlers may take the tree apart.
std::vector<Ref<DisplayObject>> chainFrom(DisplayObject* target) {
    std::vector<Ref<DisplayObject>> chain;
    for (DisplayObject* object = target; object; object = object->parent())
        chain.emplace_back(object);
    return chain;
}

} // namespace

void TouchProcessor::process(const platform::TouchInput& input) {
    const Point position{input.x, input.y};
    const auto found = std::find_if(_presses.begin(), _presses.end(),
                                    [&](const Press& press) { return press.touch->finger == input.finger; });
    if (found != _presses.end()) {
        // A copy, since the erase below and the handlers can invalidate the iterator.
        const Press press = *found;
        // A finger that goes down twice had a release that was lost on the way.
        press.touch->phase = input.phase == TouchPhase::Began ? TouchPhase::Cancelled : input.phase;
        press.touch->position = position;
        if (input.phase != TouchPhase::Moved)
            _presses.erase(found);
        deliver(press);
    }
    // Not an else: a finger that goes down twice has its old press cancelled above and starts a
    // new one here.
    if (input.phase == TouchPhase::Began) {
        DisplayObject* target = _stage.hitTest(position);
        const Press press{make<Touch>(), target ? target : &_stage};
        press.touch->finger = input.finger;
        press.touch->position = position;
        _presses.push_back(press);
        deliver(press);
    }
}

void TouchProcessor::cancelAll() {
    // Emptied first, so a handler that cancels again finds nothing left.
    for (const Press& press : std::exchange(_presses, {})) {
        press.touch->phase = TouchPhase::Cancelled;
        deliver(press);
    }
}

void TouchProcessor::wheel(Point position, double notches) {
    // With no object under the point nobody hears the wheel, whereas a press falls back to the
    // stage.
    for (const Ref<DisplayObject>& object : chainFrom(_stage.hitTest(position)))
        object->onWheel(notches);
}

void TouchProcessor::deliver(const Press& press) {
    // A target that is gone gives an empty chain, so its former ancestors hear nothing either.
    DisplayObject* target = press.target.get();
    if (target && press.touch->phase == TouchPhase::Ended && !canBeTouched(*target))
        press.touch->phase = TouchPhase::Cancelled;
    for (const Ref<DisplayObject>& object : chainFrom(target))
        object->onTouch(*press.touch);
}

} // namespace engine
