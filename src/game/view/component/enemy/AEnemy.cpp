/*
 * Gives units their state switch, their touch handling and their clips. setState() runs the
 * handler of the new state, which starts clips and timers that later lead to the next state. A
 * press starts the hold timer, its tick shows the aim, and the release may fire a missile before
 * it counts as a tap. Clips made by addClip() are listed in _clips, so that freeze() and
 * switchClip() can hide them together.
 */
#include "game/view/component/enemy/AEnemy.h"

#include "game/model/AssetsModel.h"
#include "game/model/GameModelLocator.h"
#include "game/view/component/mission/AMission.h"

namespace game {

AEnemy::AEnemy(const EnemyTraits& traits)
    : AUnit(traits.kind), _traits(traits), _touchTimer(make<Timer>(*AMission::JUGGLER, AMission::HOLD_TIME, 1)) {
    // The unit may leave play while the finger is still down, and the tick must then do nothing.
    _touchTimer->onTick = {this, [this] {
                               if (isPlaying)
                                   onTouchTimerTick(*_touch);
                           }};
}

// The handler runs before _state changes, so state() still gives the old state inside it, and a
// nested setState() would have its _state overwritten by the outer one. Death leaves
// _previousState alone: after patrol, fire, destroy it is still patrol.
void AEnemy::setState(EnemyState state) {
    if (state != STATE_DESTROY)
        _previousState = _state;

    if (state == STATE_PATROL)
        patrol();
    else if (state == STATE_FIRE)
        fire();
    else if (state == STATE_IDLE)
        idle();
    else if (state == STATE_PRESENTATION)
        presentation();
    else if (state == STATE_BONUS)
        bonus();
    else if (state == STATE_DESTROY)
        destroy();
    _state = state;
}

void AEnemy::destroy() {
    if (_traits.id)
        gameModel().updateStats(_traits.id);
    hitCount = 0;
    // A patrol timer left running would pull the dying unit back into patrol or fire.
    stopPatrolTimer();
}

// Adds damage and score but doesn't check for death, which ABoss does in its overrides. The 50
// here equals 25 taps on a boss.
void AEnemy::perfect() {
    hitCount += 50;
    gameModel().updateScore(100);
}

void AEnemy::hardHit() {
    hitCount += 25;
    gameModel().updateScore(20);
}

void AEnemy::freeze() {
    stopPatrolTimer();
    // Hiding also drops each clip's onComplete, so no handler of a clip fires after the freeze.
    for (const Ref<MovieClip>& clip : _clips)
        hideClip(*clip);
    AUnit::freeze();
}

void AEnemy::garbage() {
    // The call is virtual, so subclasses stop their own sounds here before the unit is disposed
    // of.
    freeze();
    dispose();
}

bool AEnemy::countsAsEnemy() const {
    return _traits.role == Role::Hostile || _traits.role == Role::Traffic;
}

// Traffic counts as an enemy but survives a blast, while villagers die in it without counting as
// enemies.
void AEnemy::onBlast(const Rect& area) {
    const bool isMortal = _traits.role == Role::Hostile || _traits.role == Role::Villager;
    if (isMortal && _state != STATE_DESTROY && targetBox().overlaps(area))
        setState(STATE_DESTROY);
}

// False without a mission too, so code behind this check can use currentMission directly.
bool AEnemy::isMissileCapable() {
    const AMission* mission = gameModel().currentMission.get();
    return mission && !mission->isShowtimeStarted && !mission->isBonus();
}

void AEnemy::startHold(Touch& touch) {
    // Just the address is kept, so the touch has to exist for as long as the timer may tick.
    _touch = &touch;
    _touchTimer->restart();
}

void AEnemy::onPress(Touch& touch) {
    _missileEnable = false;
    if (isMissileCapable())
        startHold(touch);
}

void AEnemy::onTouchTimerTick(Touch& touch) {
    // Asked again because the showtime may have begun since the press.
    if (!isMissileCapable())
        return;
    // A hold that found no missile has no aim, even if another finger catches a pack before the release.
    _missileEnable = gameModel().currentMissile > 0;
    gameModel().currentMission->showLightMissileTargeting(touch);
}

void AEnemy::onRelease(Touch& touch) {
    playSound(tapSound());
    endHold();
    // Read and cleared before the shot, so one hold can fire no more than one missile.
    const bool isArmed = std::exchange(_missileEnable, false);
    if (isMissileCapable()) {
        gameModel().currentMission->resetLightMissileTargeting();
        if (isArmed)
            gameModel().currentMission->fireMissile();
    }
    // The blast may just have carried the unit off.
    if (isPlaying)
        onTap(touch);
}

void AEnemy::onCancel() {
    endHold();
    if (std::exchange(_missileEnable, false) && isMissileCapable())
        gameModel().currentMission->resetLightMissileTargeting();
}

Ref<MovieClip> AEnemy::addClip(std::string_view prefix, int framesPerSecond) {
    return addClip(assetsModel().currentAssetManager->getTextures(prefix), framesPerSecond);
}

Ref<MovieClip> AEnemy::addStill(std::string_view textureName) {
    // A still becomes a clip of one frame, so it is hidden and switched like the others.
    return addClip({assetsModel().currentAssetManager->getTexture(textureName)}, 1);
}

Ref<MovieClip> AEnemy::addClip(std::vector<Texture> frames, int framesPerSecond) {
    auto clip = view().addChild(make<MovieClip>(std::move(frames), framesPerSecond));
    // A new clip stays invisible until startClip(), so adding clips shows nothing yet.
    hideClip(*clip);
    _clips.push_back(clip);
    return clip;
}

void AEnemy::startClip(MovieClip& clip) {
    startClip(clip, *AMission::JUGGLER);
}

// Leaves other clips as they are, which lets a boss's smoke run over its pose. Use switchClip() to
// show one clip alone.
void AEnemy::startClip(MovieClip& clip, Juggler& juggler) {
    clip.visible = true;
    clip.play();
    juggler.add(clip);
}

void AEnemy::hideClip(MovieClip& clip) const {
    clip.visible = false;
    // A handler set before the clip is hidden is lost, so it has to be set after.
    clip.onComplete = {};
    clip.leaveJuggler();
    // Without rewindsClips the clip just leaves its juggler and keeps its frame.
    if (_traits.rewindsClips)
        clip.stop();
}

void AEnemy::switchClip(MovieClip& clip) const {
    for (const Ref<MovieClip>& other : _clips) {
        if (other.get() != &clip)
            hideClip(*other);
    }
    startClip(clip);
}

void AEnemy::playDeathClip(MovieClip& clip) {
    switchClip(clip);
    clip.onComplete = {this, [this] { onDestroyAnimationComplete(); }};
}

void AEnemy::centerOn(DisplayObject& object, const DisplayObject& picture) {
    // A 40 wide object on a 100 wide picture goes to x = 30, and a 140 wide one to x = -20. The
    // picture's own position is not added.
    object.moveTo({(picture.width() - object.width()) / 2, (picture.height() - object.height()) / 2});
}

void AEnemy::showHitFlash(const DisplayObject& picture, double shift) {
    // There is one shared flash, so showing it here takes it from the unit that had it.
    Shot1& flash = *assetsModel().shot1;
    centerOn(flash, picture);
    flash.playIn(*this, {flash.x + shift, flash.y});
}

void AEnemy::setMirrored(bool isMirrored) {
    view().scaleX = isMirrored ? -1 : 1;
    // Flipping turns a 200 wide picture to the span from -200 to 0, and moving it by its width
    // brings it back to 0 to 200.
    view().x = isMirrored ? view().width() : 0;
}

void AEnemy::startPatrolTimer(Juggler& juggler, Seconds period, std::function<void()> onComplete) {
    // A unit has one patrol timer at a time, so a new period replaces the old one.
    stopPatrolTimer();
    _patrolTimer = juggler.delayCall(period, {this, std::move(onComplete)});
}

Pending AEnemy::after(Seconds delay, std::function<void()> call) {
    return AMission::JUGGLER->delayCall(delay, {this, std::move(call)});
}

} // namespace game
