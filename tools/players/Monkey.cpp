/*
 * Feeds a game session random input and throws when the game can't go on. Each round of run takes
 * a fresh look, checks it for a dead end, and then either makes stray input in meddle or plays
 * sensibly in moveOn. All these decide from _look, which is out of date as soon as the session
 * steps, so takeLook must come first. At the end playOn demands that the game can still be started
 * and lost.
 */
#include "players/Monkey.h"

#include <stdexcept>

namespace players {
namespace {

// The stray fingers are 1 to 4; finger 0 is the one that the player and tapAt use.
constexpr int FINGERS = 4;
constexpr platform::ScreenSize SIZES[] = {{1136, 640}, {854, 480}, {2048, 1536}};

host::ScriptOptions optionsFor(std::uint64_t seed) {
    // The remainders by 3, 7 and 2 are independent, so seeds 0 to 41 cover every combination. Seed
    // 7 gives 854 by 480, the dead ranking port and no adverts.
    return {.seed = seed,
            .size = SIZES[seed % std::size(SIZES)],
            .language = "pl-PL",
            // A port on which nothing listens.
            .rankingEndpoint = seed % 7 == 0 ? "http://127.0.0.1:1" : "",
            .adverts = seed % 2 == 0};
}

bool isMission(const Look& look) {
    return look.screen && look.screen->starts_with("STATE_MISSION");
}

} // namespace

Monkey::Monkey(std::uint64_t seed) : _random(seed), _session(optionsFor(seed)) {
    _player.missilesSaved = 2;
}

void Monkey::run(double seconds) {
    for (takeLook(); !_look.exited && static_cast<double>(_look.step) < seconds * 60; takeLook()) {
        checkForDeadEnd();
        if (chance(isDelicateMoment() ? 0.4 : 0.04))
            meddle();
        else
            moveOn();
    }
    if (!_look.exited)
        playOn();
}

void Monkey::takeLook() {
    _look = _session.look();
    if (_look.overlay)
        _statesSeen.insert(*_look.overlay);
    const auto isDyingBoss = [](const Look::Unit& unit) { return isBoss(unit) && unit.state == "STATE_DESTROY"; };
    // Each look at a dying boss renews this, so the delicate time runs on for 240 steps, or four
    // seconds, after the last such look.
    if (std::any_of(_look.units.begin(), _look.units.end(), isDyingBoss))
        _delicateUntil = _look.step + 240;
}

void Monkey::checkForDeadEnd() {
    const auto fail = [this](const std::string& what) {
        throw std::runtime_error(what + " at step " + std::to_string(_look.step) + ", in " + _look.screen.value_or("") +
                                 " under " + _look.overlay.value_or(""));
    };
    if (!_look.missing.empty())
        fail("missing " + _look.missing.front());
    if (isMission(_look) && _look.paused && _look.health > 0 && !_look.picture("ButtonContinue"))
        fail("paused with no way to continue");
    // An empty optional compares as less than any number. Without value_or, a look that shows no
    // stars would count as negative.
    if (_look.stars.value_or(0) < 0 || _look.stars > 5 || _look.health > 100 || _look.bonusTargets > 20)
        fail("a count beyond its limit");
}

// Makes stray input ten times as likely, 0.4 against 0.04, whenever play is covered or paused, or
// an end or a boss's death is near.
bool Monkey::isDelicateMoment() const {
    return !isInPlay(_look) || _look.health < 10 || _look.stars == 4 || _look.step < _delicateUntil;
}

Point Monkey::anywhere() {
    return {_random.next() * _session.screen().width, _random.next() * _session.screen().height};
}

// With both units and pictures in the look, the odds are 0.7 for a unit, 0.15 for a picture and
// 0.15 for any point.
Point Monkey::somewhereWorthTouching() {
    if (!_look.units.empty() && chance(0.7))
        return _look.units[below(_look.units.size())].box.center();
    if (!_look.pictures.empty() && chance(0.5))
        return _look.pictures[below(_look.pictures.size())].box.center();
    return anywhere();
}

void Monkey::tap(Point point) {
    // Quitting ends the run, and too many new games would keep it from getting far.
    for (const auto& [key, odds] : {std::pair{"ButtonQuit", 0.002}, {"ButtonNewGame", 0.05}}) {
        if (const Look::Picture* button = _look.picture(key); button && button->box.contains(point) && !chance(odds))
            return;
    }
    _session.tapAt(point);
}

void Monkey::back() {
    if (!_look.text("Press again to quit") || chance(0.01))
        _session.back();
}

void Monkey::meddle() {
    const int finger = 1 + below(FINGERS);
    switch (below(10)) {
    case 0:
    case 1:
        // A bare down doesn't pass through tap, which holds back most touches on the quit button,
        // so it is left out while that button shows.
        if (!_look.picture("ButtonQuit"))
            _session.down(finger, somewhereWorthTouching());
        break;
    case 2:
        _session.move(finger, anywhere());
        break;
    case 3:
        _session.up(finger, somewhereWorthTouching());
        break;
    case 4:
        _session.cancel(finger, anywhere());
        break;
    case 5:
        back();
        break;
    case 6:
        _session.deactivate();
        _session.step(below(30));
        _session.activate();
        break;
    case 7:
        if (const Look::Text* input = _look.text("NAME"))
            tap(input->box.center());
        _session.text(chance(0.5) ? "Zażółć" : std::string(below(60), 'x'));
        break;
    case 8:
        // Long enough for a hold to arm, or for a poll to come under the pause menu.
        _session.step(below(150));
        break;
    default:
        tap(somewhereWorthTouching());
    }
    // Adds 0 to 2 steps, so several stray inputs can fall within the same step.
    _session.step(below(3));
}

void Monkey::moveOn() {
    // Up to 7200 steps, or two minutes. The maximum keeps a new pause from cutting a longer one
    // short.
    if (chance(0.0002))
        _idleUntil = std::max(_idleUntil, _look.step + below(2 * 60 * 60));
    if (isInPlay(_look) && _look.step >= _idleUntil && chance(0.99))
        return _player.act();

    // A tap also dismisses an advert's page, and skips the intro.
    Point where = anywhere();
    // A later button that wins its draw replaces an earlier one, so the order of both lists
    // matters. If none wins, the point stays random.
    for (const char* key : {"ButtonPlay", "ButtonBack", "ButtonBackLight", "ButtonContinue"}) {
        if (const Look::Picture* button = _look.picture(key); button && chance(0.7))
            where = button->box.center();
    }
    for (const char* key : {"ButtonProfile", "ButtonRanking", "ButtonChangeFlag", "ButtonSave"}) {
        if (const Look::Picture* button = _look.picture(key); button && chance(0.3))
            where = button->box.center();
    }
    if (chance(0.3))
        tap(where);
    _session.step(6);
}

void Monkey::playOn() {
    // Lifts whatever meddle left pressed, so that no stray touch lasts into the final check.
    for (int finger = 1; finger <= FINGERS; ++finger)
        _session.cancel(finger, {});
    // Whatever state it is in, a player who only presses on must come to a new game, and lose that too.
    const std::int64_t deadline = _look.step + 30 * 60 * 60;
    // Holds moveOn back from shooting, so that the mission is lost and the game over screen can
    // come. The deadline of 108000 steps, or 30 minutes, is shared by all three screens.
    _idleUntil = deadline;
    for (const char* screen : {"STATE_MAIN_MENU", "STATE_MISSION_01", "STATE_GAME_OVER"}) {
        for (; _look.screen != screen && !_look.exited; takeLook()) {
            if (_look.step > deadline)
                throw std::runtime_error("stuck in " + *_look.screen + " under " + _look.overlay.value_or(""));
            moveOn();
        }
    }
}

} // namespace players
