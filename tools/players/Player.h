#pragma once

#include "engine/core/Random.h"
#include "players/Session.h"

#include <deque>
#include <map>
#include <set>

namespace players {

struct Skill {
    /// In steps: from a unit's coming into view to the first tap on it, and from tap to tap.
    int reactionTime;
    int tapInterval;
    /// The root mean square of the distance by which a tap misses its aim, in design pixels.
    double aimError;
};

constexpr Skill EXPERT{0, 3, 0};
constexpr Skill HUMAN{18, 15, 15};

/// Ways of using a heavy missile on the boss.
enum class Lock { Hard, Perfect, Missed, Lost };

/// Plays the missions with one finger, going only by what a look shows.
class Player {
public:
    Player(Session& session, Skill skill, std::uint64_t seed = 1) : _session(session), _skill(skill), _random(seed) {}

    /// The locks to bring off, in order; each is tried until it is heard to work. After them come hard hits.
    std::deque<Lock> lockPlan;
    /// How many missiles it doesn't spend before the boss is there.
    int missilesSaved = 4;
    /// Called with every look that it takes.
    std::function<void(const Look&)> onLook;

    /// Does the next thing, if there is anything to do, and lets time pass.
    void act();
    /// Plays on until `isSo`. False if the game is lost first; throws if neither comes about in an hour.
    bool playUntil(const std::function<bool(const Look&)>& isSo);

    const Look& lastLook() const { return _look; }
    const std::set<std::string>& soundsHeard() const { return _soundsHeard; }

private:
    struct Sighting {
        std::int64_t firstStep = 0;
        std::int64_t lastStep = 0;
        double lastX = 0;
        /// In pixels a step, when it last moved.
        double speed = 0;
    };

    void takeLook();
    Rect visiblePart(const Look::Unit& unit) const { return unit.box.intersection(_session.screen()); }
    const Look::Unit* chooseTarget() const;
    const Look::Unit* findUnit(int serial) const;
    Point withError(Point aim);
    void shoot(const Look::Unit& unit);
    void fireLightMissile(const Look::Unit& unit);
    void lockOn(const Look::Unit& boss);

    Session& _session;
    Skill _skill;
    engine::Random _random;
    Look _look;
    std::map<int, Sighting> _sightings;
    std::set<std::string> _soundsHeard;
};

bool isBoss(const Look::Unit& unit);

} // namespace players
