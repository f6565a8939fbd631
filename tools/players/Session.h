#pragma once

#include "host/drive/ScriptedHost.h"

#include <functional>
#include <string>

namespace players {

using engine::Point;
using engine::Rect;
using host::Look;

/// A run of the game with the things that someone in front of it does without thinking: finding a button, tapping
/// it, waiting for a screen. Whatever doesn't come about throws std::runtime_error.
class Session : public host::ScriptedHost {
public:
    explicit Session(const host::ScriptOptions& options = {}) : ScriptedHost(options), _size(stageSize()) {}

    Rect screen() const { return {0, 0, static_cast<double>(_size.width), static_cast<double>(_size.height)}; }
    /// Screen pixels per design pixel.
    double scale() const { return static_cast<double>(_size.width) / host::DESIGN_SIZE.width; }
    void wait(double seconds) { step(std::llround(seconds * 60)); }

    bool shows(const std::string& pictureOrText);
    Rect boxOf(const std::string& pictureOrText);
    void tapAt(Point point);
    void tap(const std::string& pictureOrText) { tapAt(boxOf(pictureOrText).center()); }

    /// These give the seconds that it took.
    double waitUntil(const std::string& what, const std::function<bool(const Look&)>& isSo, double limit = 30);
    double waitFor(const std::string& pictureOrText, double limit = 30);
    double waitForScreen(const std::string& state, double limit = 30);
    double waitForOverlay(const std::string& state, double limit = 30);

    /// From the start of the run, past the intro and the welcome picture.
    void goToMainMenu();
    /// From there on to the first second of play.
    void startGame();

private:
    platform::ScreenSize _size;
};

/// The player can shoot: a mission is on, and nothing covers it.
bool isInPlay(const Look& look);
bool heard(const Look& look, const std::string& sound);

} // namespace players
