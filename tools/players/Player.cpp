/*
 * Plays the missions with finger 0. Each act takes a look, picks the most urgent target, and then
 * taps it, fires a light missile or locks on to a boss, letting time pass whichever it does. The
 * sightings, rebuilt with every look, remember since when a unit has been visible and how fast it
 * moves, which the choice of target and the lock depend on. Targets are pointers and references
 * into _look, so they must not be used after the next takeLook.
 */
#include "players/Player.h"

#include <numbers>
#include <stdexcept>

namespace players {
namespace {

// How long the finger is held before a lock begins; lockOn adds lockLength to it.
constexpr int HOLD_STEPS = 42;
// These two values also serve as marks: isBoss and act recognise bosses and heavy units by them,
// so no other kind may be given 50 or 40.
constexpr int BOSS_URGENCY = 50;
constexpr int HEAVY_URGENCY = 40;

/// How much each kind is worth shooting or catching. Whatever is not here is left alone.
const std::map<std::string, int, std::less<>> URGENCY{
    {"SoldierBonus", 100},
    {"HealthPack", 70},
    {"MissilePack", 60},
    {"Mech", BOSS_URGENCY},
    {"Megacopter", BOSS_URGENCY},
    {"MurkonSubmarine", BOSS_URGENCY},
    {"Star", 45},
    {"Tank", HEAVY_URGENCY},
    {"Submarine", HEAVY_URGENCY},
    {"Bomber", 35},
    {"Helicopter", 30},
    {"Vietnam", 30},
    {"SlideSoldier", 25},
    {"Soldier", 20},
    {"SteelDiver", 20},
    {"Diver", 20},
};

// Zero means leave it alone, and covers unlisted kinds as well as units that are already being
// destroyed.
int urgencyOf(const Look::Unit& unit) {
    const auto found = URGENCY.find(unit.kind);
    return found == URGENCY.end() || unit.state == "STATE_DESTROY" ? 0 : found->second;
}

/// Steps from the start of the lock to the release.
int lockLength(Lock lock) {
    return lock == Lock::Perfect ? 246 : lock == Lock::Lost ? 12 : 42;
}

// A hard hit shows as a rise of exactly 20 in the score between the two looks, so both must have a
// score. The others are judged by a sound in the later look.
bool hasWorked(Lock lock, const Look& before, const Look& after) {
    if (lock == Lock::Hard)
        return *after.score - *before.score == 20;
    return heard(after, lock == Lock::Perfect  ? "perfect"
                        : lock == Lock::Missed ? "you missed"
                                               : "rozladowanie dziala");
}

} // namespace

// Doesn't regard the state, so a boss that is being destroyed still counts, unlike in urgencyOf.
bool isBoss(const Look::Unit& unit) {
    return URGENCY.contains(unit.kind) && URGENCY.at(unit.kind) == BOSS_URGENCY;
}

void Player::takeLook() {
    _look = _session.look();
    _soundsHeard.insert(_look.sounds.begin(), _look.sounds.end());
    // Starting from an empty map forgets units that have left the screen; one that comes back
    // counts as newly seen.
    std::map<int, Sighting> sightings;
    for (const Look::Unit& unit : _look.units) {
        if (visiblePart(unit).isEmpty())
            continue;
        const auto known = _sightings.find(unit.serial);
        Sighting seen = known == _sightings.end() ? Sighting{_look.step, _look.step, unit.box.x} : known->second;
        // Going from x 100 at step 10 to 112 at step 14 gives a speed of 3. A second look within
        // the same step would divide by zero, so it keeps the old speed, as does a unit that
        // stands still.
        if (unit.box.x != seen.lastX && _look.step > seen.lastStep)
            seen.speed = (unit.box.x - seen.lastX) / static_cast<double>(_look.step - seen.lastStep);
        sightings[unit.serial] = {seen.firstStep, _look.step, unit.box.x, seen.speed};
    }
    _sightings = std::move(sightings);
    if (onLook)
        onLook(_look);
}

const Look::Unit* Player::chooseTarget() const {
    const Look::Unit* best = nullptr;
    const auto rank = [this](const Look::Unit& unit) {
        // Of two that are alike it takes the one seen first, and so keeps to a target until it is down.
        return std::tuple(urgencyOf(unit), -_sightings.at(unit.serial).firstStep, unit.serial);
    };
    for (const Look::Unit& unit : _look.units) {
        const Rect part = visiblePart(unit);
        // The size test must come before the lookup: units out of view have no sighting, and at()
        // would throw for them.
        if (urgencyOf(unit) == 0 || std::min(part.width, part.height) < 25 * _session.scale() ||
            _look.step - _sightings.at(unit.serial).firstStep < _skill.reactionTime)
            continue;
        if (!best || rank(unit) > rank(*best))
            best = &unit;
    }
    return best;
}

const Look::Unit* Player::findUnit(int serial) const {
    const auto found = std::find_if(_look.units.begin(), _look.units.end(),
                                    [serial](const Look::Unit& unit) { return unit.serial == serial; });
    return found == _look.units.end() ? nullptr : &*found;
}

void Player::act() {
    takeLook();
    const Look::Unit* target = isInPlay(_look) ? chooseTarget() : nullptr;
    if (!target)
        _session.step(3);
    else if (isBoss(*target) && _look.missiles > 0)
        lockOn(*target);
    else if (urgencyOf(*target) == HEAVY_URGENCY && _look.missiles > missilesSaved)
        fireLightMissile(*target);
    else
        shoot(*target);
}

bool Player::playUntil(const std::function<bool(const Look&)>& isSo) {
    takeLook();
    // The condition is tested before the health, so if both come about in the same look the result
    // is true.
    for (const std::int64_t deadline = _look.step + 3600 * 60; !isSo(_look); act()) {
        if (_look.health == 0)
            return false;
        if (_look.step > deadline)
            throw std::runtime_error("the game has stood still for an hour");
    }
    return true;
}

Point Player::withError(Point aim) {
    // The root of minus the logarithm has a mean square of 1, so aimError is the root mean square
    // miss. A draw of 0.5 with an aimError of 15 misses by about 12.5 design pixels. Subtracting
    // from 1 keeps a draw of 0 away from the logarithm of zero.
    const double distance = _skill.aimError * _session.scale() * std::sqrt(-std::log(1 - _random.next()));
    const double angle = 2 * std::numbers::pi * _random.next();
    return {aim.x + distance * std::cos(angle), aim.y + distance * std::sin(angle)};
}

void Player::shoot(const Look::Unit& unit) {
    Point aim = visiblePart(unit).center();
    if (unit.kind == "Soldier")
        aim.y = unit.box.y + unit.box.height * 0.15;
    _session.tapAt(withError(aim));
    _session.step(_skill.tapInterval);
}

void Player::fireLightMissile(const Look::Unit& unit) {
    // Copied because takeLook replaces the look that unit refers to. If the unit has gone by then,
    // the finger is lifted where it went down.
    const int serial = unit.serial;
    Point finger = withError(visiblePart(unit).center());
    _session.down(0, finger);
    _session.step(HOLD_STEPS + 1);
    takeLook();
    // The blast lands above the finger.
    if (const Look::Unit* now = findUnit(serial))
        finger = withError({now->box.center().x, now->box.center().y + 80 * _session.scale()});
    _session.up(0, finger);
    _session.step(_skill.tapInterval);
}

void Player::lockOn(const Look::Unit& boss) {
    const Lock lock = lockPlan.empty() ? Lock::Hard : lockPlan.front();
    const bool isFiring = boss.state == "STATE_FIRE";
    const double speed = _sightings.at(boss.serial).speed;
    // A perfect hit takes so long that it is only worth trying while the boss stands still for most of it.
    const int stepsMoving = lock == Lock::Perfect ? 110 : isFiring ? 0 : HOLD_STEPS + lockLength(lock);
    // Aims at where the boss will be at the release. A hard hit on a boss that isn't firing takes
    // 42 + 42 steps, so at 2 pixels a step it aims 168 pixels ahead.
    Point aim{boss.box.center().x + speed * stepsMoving, visiblePart(boss).center().y};
    // A speed of 0 means that the boss hasn't been seen to move yet. While a plan is pending it
    // waits 3 steps instead of shooting.
    if (speed == 0 || !_session.screen().contains(aim) || (lock == Lock::Perfect && !isFiring))
        return lockPlan.empty() ? shoot(boss) : _session.step(3);
    // Picks the edge farther from the boss: on a screen 1136 wide, an aim at 300 moves to 1135.
    if (lock == Lock::Missed)
        aim.x = aim.x < _session.screen().width / 2 ? _session.screen().width - 1 : 0;

    const Look before = _look;
    _session.down(0, withError(visiblePart(boss).center()));
    _session.move(0, withError(aim));
    _session.step(HOLD_STEPS + lockLength(lock));
    takeLook();
    _session.up(0, aim);
    takeLook();
    // A lock that didn't work stays at the front and is tried again in a later act.
    if (!lockPlan.empty() && hasWorked(lock, before, _look))
        lockPlan.pop_front();
    _session.step(_skill.tapInterval);
}

} // namespace players
