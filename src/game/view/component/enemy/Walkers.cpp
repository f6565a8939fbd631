/*
 * Runs harmless units through a loop of walking and resting, which a tap interrupts. Entering a
 * phase starts its clip and a two-second timer that sets the next state; react() stops that timer,
 * plays a clip with a voice, and returns to patrol when the clip completes. The duck replaces the
 * common crossing with its own movement between two turning points.
 */
#include "game/view/component/enemy/Walkers.h"

#include "game/util/Layout.h"
#include "game/util/MathUtils.h"
#include "game/view/component/mission/AMission.h"

namespace game {
namespace {

constexpr Row CIVILIAN_ROWS[] = {
    {300, -200, 0.0}, {150, -128, 0.0}, {145, -134, 0.1}, {130, -115, 0.2},
    {117, -94, 0.3},  {105, -80, 0.4},  {95, -80, 0.5},
};

constexpr Row CHICKEN_ROWS[] = {
    {100, -65, 0.0}, {40, -50, 0.0}, {36, -50, 0.1}, {33, -50, 0.2}, {30, -20, 0.3}, {26, -10, 0.4}, {23, -20, 0.5},
};

} // namespace

void AWalker::advanceTime() {
    if (state() == STATE_PATROL)
        cross();
}

void AWalker::beginPhase(MovieClip& clip, EnemyState next) {
    switchClip(clip);
    startPatrolTimer(_clock, 2000ms, [this, next] { setState(next); });
}

// The phase timer has to stop first, or it could change the state in the middle of the reaction.
void AWalker::react(MovieClip& clip, const Sound& voice) {
    stopPatrolTimer();
    switchClip(clip);
    clip.onComplete = {this, [this] { setState(STATE_PATROL); }};
    playSound(voice);
}

// Looks 1 and 3 share one sound, 4 and 5 share another, and look 2 picks one of two at random.
Sound Civilian::voiceOf(int look) {
    if (look == 2)
        return levelSound(chance(0.5) ? "1_KOBIETA_KRZYK_DLUGI" : "1_KOBIETA_KRZYK_KROTKI");
    return levelSound(look <= 3 ? "1_MEZCZYZNA_JEK_1" : "1_STARCA_JEK");
}

Civilian::Civilian()
    : AWalker({.kind = "Civilian", .role = Role::Villager, .tapSound = GUNSHOT, .rewindsClips = false},
              {Facing::Right, 1, 2, CIVILIAN_ROWS}, *AMission::JUGGLER),
      _id(randomRounded(1, LOOKS)) {
    const std::string prefix = "civilian" + std::to_string(_id);
    _patrolClip = addClip(prefix + "-patrol", 10);
    _idleClip = addClip(prefix + "-idle", 6);
    _hurtClip = addClip(prefix + "-hit", 10);
    setRelativeHitBox({0.25, 0, 0.5, 1});
}

// He stands still while the hurt clip shows, whatever his state says.
void Civilian::advanceTime() {
    if (!_hurtClip->visible)
        AWalker::advanceTime();
}

// Taps during the hurt clip are ignored, so one reaction can't be restarted or counted twice.
void Civilian::onTap(const Touch& /*touch*/) {
    if (!_hurtClip->visible)
        hit();
}

void Civilian::hit() {
    AWalker::hit();
    react(*_hurtClip, voiceOf(_id));
}

void Civilian::destroy() {
    AWalker::destroy();
    freeze();
}

APoultry::APoultry(std::string_view kind, const Movement& movement, const std::string& clipPrefix)
    : AWalker({.kind = kind, .role = Role::Animal, .tapSound = GUNSHOT}, movement, rootJuggler()) {
    _patrolClip = addClip(clipPrefix + "-patrol", 6);
    _idleClip = addClip(clipPrefix + "-idle", 6);
    const Rect picture = view().bounds();
    // Wider than the middle half: at a scale of 1, a picture 100 wide gets a box from 13 to 88.
    setHitBox({picture.width / 4 - scaled(12), 0, picture.width / 2 + scaled(25), picture.height});
}

Chicken::Chicken() : APoultry("Chicken", {Facing::Left, 1, 2, CHICKEN_ROWS}, "chicken") {}

void Chicken::hit() {
    APoultry::hit();
    react(*_hitClip, sharedSound("kura"));
}

// Speeds of zero and no rows, since the duck sizes itself on entry and moves by _speed.
Duck::Duck() : APoultry("Duck", {Facing::Right, 0, 0, {}}, "duck") {}

void Duck::onAddedToStage() {
    MathUtils::scaleProportionalByHeight(*this, scaled(50));
    APoultry::onAddedToStage();
    _startX = x;
}

// Turns at 50 and 240 design pixels right of its start, so it first swims right. Setting the sign
// by std::abs, not flipping it, keeps it from jittering while it is still past a turning point.
void Duck::advanceTime() {
    if (state() != STATE_PATROL)
        return;
    if (x >= _startX + scaled(240))
        _speed = -std::abs(_speed);
    else if (x <= _startX + scaled(50))
        _speed = std::abs(_speed);
    setMirrored(_speed < 0);
    x += _speed;
}

void Duck::hit() {
    APoultry::hit();
    react(*_idleClip, sharedSound("kaczka"));
}

} // namespace game
