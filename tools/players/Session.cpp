/*
 * Finds things on the screen by name, taps them and waits for them. Every wait goes through
 * waitUntil, which looks and steps in turn, so game time passes only as fast as it is stepped. A
 * name is tried as a picture first and then as a text.
 */
#include "players/Session.h"

#include <algorithm>
#include <stdexcept>

namespace players {

bool isInPlay(const Look& look) {
    return look.screen && look.screen->starts_with("STATE_MISSION") && look.overlay == "STATE_HIDE" && !look.paused &&
           look.health > 0;
}

bool heard(const Look& look, const std::string& sound) {
    return std::find(look.sounds.begin(), look.sounds.end(), sound) != look.sounds.end();
}

bool Session::shows(const std::string& pictureOrText) {
    const Look now = look();
    return now.picture(pictureOrText) || now.text(pictureOrText);
}

Rect Session::boxOf(const std::string& pictureOrText) {
    // Kept in a local so that the pointers found in it stay valid until the box is copied out.
    const Look now = look();
    if (const Look::Picture* picture = now.picture(pictureOrText))
        return picture->box;
    if (const Look::Text* text = now.text(pictureOrText))
        return text->box;
    throw std::runtime_error("nothing on the screen shows " + pictureOrText);
}

void Session::tapAt(Point point) {
    // No step lies between the two, so the game's clock doesn't move during a tap.
    down(0, point);
    up(0, point);
}

double Session::waitUntil(const std::string& what, const std::function<bool(const Look&)>& isSo, double limit) {
    // Looks before it steps, so something already true takes 0 seconds. A limit of 30 allows looks
    // after 0 to 1800 steps.
    for (int steps = 0; steps <= limit * 60; ++steps) {
        if (isSo(look()))
            return steps / 60.0;
        step();
    }
    throw std::runtime_error("waited in vain for " + what);
}

double Session::waitFor(const std::string& pictureOrText, double limit) {
    const auto isShown = [&](const Look& now) { return now.picture(pictureOrText) || now.text(pictureOrText); };
    return waitUntil(pictureOrText, isShown, limit);
}

double Session::waitForScreen(const std::string& state, double limit) {
    const auto isOn = [&](const Look& now) { return now.screen == state; };
    return waitUntil(state, isOn, limit);
}

double Session::waitForOverlay(const std::string& state, double limit) {
    const auto isOn = [&](const Look& now) { return now.overlay == state; };
    return waitUntil(state, isOn, limit);
}

void Session::goToMainMenu() {
    // Works only from the start of a run: if the intro is already over, this wait runs out and
    // throws.
    waitForScreen("STATE_INTRO");
    tapAt(screen().center());
    waitForScreen("STATE_MAIN_MENU");
    if (look().overlay == "STATE_POP_UP_WELCOME")
        tap("ButtonBackLight");
}

void Session::startGame() {
    goToMainMenu();
    tap("ButtonPlay");
    waitUntil("play", isInPlay);
}

} // namespace players
