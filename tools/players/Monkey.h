#pragma once

#include "players/Player.h"

#include <optional>
#include <set>

namespace players {

/// Tries to break the game: it plays well enough to get everywhere, and mixes in stray fingers, the back key,
/// deactivations, adverts and the pause menu, above all around a death, a boss's death and a load.
class Monkey {
public:
    /// The seed also picks the screen's size, whether there are adverts, and whether the ranking can be reached.
    explicit Monkey(std::uint64_t seed);

    /// Plays for that much game time, and then checks that the game can still be played on. Throws
    /// std::runtime_error at a dead end.
    void run(double seconds);

    std::int64_t stepsPlayed() const { return _look.step; }
    /// The states of the overlay that it has seen.
    const std::set<std::string>& statesSeen() const { return _statesSeen; }

private:
    bool chance(double probability) { return _random.next() < probability; }
    int below(std::size_t limit) { return static_cast<int>(_random.next() * static_cast<double>(limit)); }
    Point anywhere();
    Point somewhereWorthTouching();

    void takeLook();
    void checkForDeadEnd();
    bool isDelicateMoment() const;
    void meddle();
    void moveOn();
    void back();
    void tap(Point point);
    void playOn();

    engine::Random _random;
    Session _session;
    Player _player{_session, EXPERT};
    Look _look;
    std::set<std::string> _statesSeen;
    /// Until this step it doesn't shoot, and so sooner or later loses.
    std::int64_t _idleUntil = 0;
    std::int64_t _delicateUntil = 0;
};

} // namespace players
