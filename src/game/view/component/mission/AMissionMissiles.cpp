// The part of AMission that turns holds into missiles.

#include "game/view/component/mission/AMission.h"

#include "game/model/AssetsModel.h"
#include "game/model/GameModelLocator.h"
#include "game/util/Layout.h"
#include "game/view/component/ASpawner.h"

namespace game {
namespace {

/// Around the finger, in design pixels: its middle lies 80 above, where the finger doesn't hide it.
constexpr Rect BLAST{-150, -155, 300, 150};
/// How far above the finger the lock-on graphic begins.
constexpr double TARGETING_LIFT = 250;

} // namespace

void AMission::initMissiles() {
    _targeting = &assetsModel().getTargeting();
    _touchTimer = make<Timer>(*JUGGLER, HOLD_TIME, 1);
    _touchTimer->onTick = {this, [this] { onTouchTimerTick(); }};
    _targetingTimer = make<Timer>(*JUGGLER, 100000ms);
    // Beneath the whole scene, so it gets the touches that miss everything else.
    const auto helperQuad = addChild(makeScreenQuad(BLACK, 0));
    helperQuad->onTouch = {this, [this](Touch& touch) { onTouchHelperQuad(touch); }};
}

void AMission::onTouchHelperQuad(Touch& touch) {
    const bool isOverlayRunning = JUGGLER_SNEAK_PEEK->isScheduled();
    // A finger lifted while an overlay runs counts as a cancel, so it fires nothing. A press that
    // begins under an overlay matches no branch and starts no hold.
    if (touch.phase == TouchPhase::Cancelled || (touch.phase == TouchPhase::Ended && isOverlayRunning))
        onFieldCancel();
    else if (touch.phase == TouchPhase::Began && !isOverlayRunning)
        onFieldPress(touch);
    else if (touch.phase == TouchPhase::Ended)
        onFieldRelease();
}

void AMission::onFieldPress(Touch& touch) {
    // The touch itself is kept, not its position, so the tick reads the position the touch has by
    // then.
    _touch = &touch;
    if (canLockOnBoss()) {
        _isLongTouch = false;
        _touchTimer->restart();
    } else if (!isShowtimeStarted && !_isBonus) {
        assetsModel().explosion->removeFromParent();
        _missileEnable = false;
        _touchTimer->restart();
    }
}

void AMission::onTouchTimerTick() {
    if (isShowtimeStarted) {
        // Set even with no missile left, so the release still takes the boss path; with
        // `_isTargeting` false, nothing is spent there.
        _isLongTouch = _isLongTouch || !isBossKilled;
        startTargeting(_touch->position);
    } else if (gameModel().currentMissile > 0) {
        _missileEnable = true;
        showLightMissileTargeting(*_touch);
    } else {
        startSound(NO_AMMO);
    }
}

void AMission::onFieldRelease() {
    // A release before the tick stops the timer, so a short tap never arms a missile or starts a
    // lock.
    _touchTimer->reset();
    if (_isLongTouch)
        releaseBossLock();
    else
        playSound(sharedSound("rykoszet"));

    // Disarms in the same step as it reads, so one hold fires at most one missile.
    const bool isArmed = std::exchange(_missileEnable, false);
    if (!isShowtimeStarted && !_isBonus) {
        resetLightMissileTargeting();
        if (isArmed)
            fireMissile();
    }
}

void AMission::onFieldCancel() {
    _touchTimer->reset();
    // Unlike a release, a cancel takes the graphic down without spending a missile.
    if (std::exchange(_missileEnable, false) && !isShowtimeStarted)
        resetLightMissileTargeting();
    if (_isLongTouch)
        dropBossLock();
}

void AMission::showTargeting(Point position, bool isLightMissile) {
    // Off the stage first, so that it starts from the beginning even if another finger had it up.
    _targeting->removeFromParent();
    _targeting->isLightMissile = isLightMissile;
    // Centres the graphic on the finger: with a width of 200 and a finger at x 400, its left edge
    // lies at 300.
    _targeting->moveTo({position.x - _targeting->width() / 2, position.y - scaled(TARGETING_LIFT)});
    addChild(_targeting);
    _launchingSound = startSound(sharedSound("ladowanie dziala"));
}

void AMission::showLightMissileTargeting(Touch& touch) {
    if (gameModel().currentMissile == 0) {
        startSound(sharedSound(NO_AMMO.name));
        return;
    }
    _targetingStartTouch = &touch;
    showTargeting(touch.position, true);
}

void AMission::resetLightMissileTargeting() {
    _targeting->removeFromParent();
}

void AMission::fireMissile() {
    if (gameModel().currentMissile == 0 || !_targetingStartTouch)
        return;
    const Point aim = _targetingStartTouch->position;
    // With a scale of 1 and the finger at (400, 500), the area starts at (250, 345) and measures
    // 300 by 150, so its middle is at (400, 420).
    const Rect area = Transform{scaled(1), scaled(1), aim.x, aim.y}.apply(BLAST);
    assetsModel().explosion->playIn(*this, {area.x, area.y});
    playSound(levelSound("trafienie gracza przez czolg"));
    enemySpawner->onFireMissile(area);
    gameModel().updateMissileCount(-1);
}

bool AMission::canLockOnBoss() const {
    return isShowtimeStarted && gameModel().currentBoss && !isBossKilled && gameModel().currentMissile > 0;
}

void AMission::startTargeting(Point position) {
    if (!canLockOnBoss())
        return;
    _isTargeting = true;
    resetTargeting();
    showTargeting(position, false);
}

void AMission::releaseBossLock() {
    // The shot comes before the drop because ScriptedMission's stopTargeting() judges it by where
    // the targeting circle stands on the stage, and dropBossLock() removes that graphic.
    if (_isTargeting && canLockOnBoss())
        stopTargeting();
    dropBossLock();
}

void AMission::stopTargeting() {
    // Spent before the override in ScriptedMission judges the shot, so a miss costs a missile too.
    gameModel().updateMissileCount(-1);
    _launchingSound.stop();
    // Cleared here so that the dropBossLock() that follows leaves `_launchingSound` alone; by then
    // it may hold the discharge sound that the override has started.
    _isTargeting = false;
}

void AMission::dropBossLock() {
    if (std::exchange(_isTargeting, false))
        _launchingSound.stop();
    _targeting->removeFromParent();
}

} // namespace game
