/*
 * Turns SDL events into calls on the shell. Mouse and fingers both become touches, mapped to the
 * stage through the pointer viewport; keys become the back action or text edits, and the window's
 * focus decides whether the shell is active.
 */
#include "host/desktop/Input.h"

namespace host {
namespace {

using platform::TextEdit;
using platform::TouchPhase;

/// Touch screens number their fingers from 0.
constexpr int MOUSE_FINGER = -1;

void forwardKey(const SDL_KeyboardEvent& key, Shell& shell) {
    switch (key.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        // A key that is held would count as the second press that quits.
        if (!key.repeat)
            shell.back();
        break;
    // Repeats count here, so holding the key goes on deleting.
    case SDLK_BACKSPACE:
        return shell.editText({TextEdit::Kind::Backspace});
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return shell.editText({TextEdit::Kind::Finish});
    default:
        break;
    }
}

void forwardWheel(const SDL_MouseWheelEvent& wheel, const engine::Viewport& viewport, Shell& shell) {
    int x = 0, y = 0;
    // The position is asked for separately, as the wheel's own fields used here tell just how far
    // it turned.
    SDL_GetMouseState(&x, &y);
    // Turning up gives negative notches: a y of 1 becomes -1. Sideways movement to the right adds
    // to them.
    shell.wheel(viewport.toStage({double(x), double(y)}), wheel.preciseX - wheel.preciseY);
}

} // namespace

void forwardInput(const SDL_Event& event, const engine::Viewport& pointerViewport, Shell& shell) {
    const auto touch = [&](int finger, TouchPhase phase, double x, double y) {
        const engine::Point position = pointerViewport.toStage({x, y});
        shell.touch({finger, phase, position.x, position.y});
    };
    const auto touchByFinger = [&](TouchPhase phase) {
        const SDL_TouchFingerEvent& finger = event.tfinger;
        // The mask keeps the number from being negative, so no finger can pass for the mouse. SDL
        // gives finger positions as shares of the window: 0.5 on a surface 1280 wide is 640.
        touch(static_cast<int>(finger.fingerId & INT32_MAX), phase, finger.x * pointerViewport.surface.width,
              finger.y * pointerViewport.surface.height);
    };

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (const SDL_MouseButtonEvent& button = event.button; button.button == SDL_BUTTON_LEFT)
            touch(MOUSE_FINGER, button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended, button.x,
                  button.y);
        break;
    case SDL_MOUSEMOTION:
        // Also sent with no button down; the shell's two sides ignore a move whose beginning they
        // didn't get.
        return touch(MOUSE_FINGER, TouchPhase::Moved, event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL:
        return forwardWheel(event.wheel, pointerViewport, shell);
    case SDL_FINGERDOWN:
        return touchByFinger(TouchPhase::Began);
    case SDL_FINGERMOTION:
        return touchByFinger(TouchPhase::Moved);
    case SDL_FINGERUP:
        return touchByFinger(TouchPhase::Ended);
    case SDL_KEYDOWN:
        return forwardKey(event.key, shell);
    case SDL_TEXTINPUT:
        return shell.editText({TextEdit::Kind::Insert, event.text.text});
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            shell.setActive(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
    default:
        break;
    }
}

} // namespace host
