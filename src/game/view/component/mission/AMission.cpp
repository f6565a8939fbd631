/*
 * Carries a mission through play, the bonus level, the showdown and its end by attaching and
 * detaching three shared schedulers. A pause only suspends them, so their queues survive, while a
 * change of phase purges what must not run on. The bonus level passes through
 * preinitializeBonusLevel(), initBonusLevel(), bonusLevelSummary() and bonusLevelComplete(); the
 * showdown through preinitializeShowTime(), initShowTime() and showTime(). The second counter runs
 * on the root scheduler instead, and so has to check the pause and bonus flags itself.
 */
#include "game/view/component/mission/AMission.h"

#include "game/util/Layout.h"
#include "game/view/Main.h"
#include "game/view/component/Counters.h"
#include "game/view/component/Health.h"
#include "game/view/component/mission/ItemSpawner.h"
#include "game/view/component/mission/SneakPeek.h"

namespace game {
namespace {

constexpr int MISSILE_PACK_SECOND = 40;
constexpr int HEALTH_PER_PERFECT_HIT = 5;

void attach(Juggler& juggler) {
    rootJuggler().add(juggler);
}

// Empties the scheduler before detaching it, so that no delayed call of the old phase runs when it
// is attached again.
void purgeAndDetach(Juggler& juggler) {
    juggler.purge();
    juggler.leaveJuggler();
}

void hideOverlay() {
    purgeAndDetach(*AMission::JUGGLER_SNEAK_PEEK);
    model().sneakPeek->setState(SneakPeek::STATE_HIDE);
}

// Keeps the queue. The old flag is kept as well, because a second pause finds the scheduler
// already detached and would otherwise forget to bring it back.
void suspend(Juggler& juggler, bool& isHeld) {
    isHeld = isHeld || juggler.isScheduled();
    juggler.leaveJuggler();
}

// Attaches only what a pause took away, and clears the flag, so a second resume does nothing.
void resume(Juggler& juggler, bool& isHeld) {
    if (std::exchange(isHeld, false))
        attach(juggler);
}

} // namespace

// Has to exist before any mission, and before units such as Octopus or Civilian, whose
// constructors dereference JUGGLER.
AMission::Schedulers::Schedulers() {
    JUGGLER = make<Juggler>();
    JUGGLER_BONUS = make<Juggler>();
    JUGGLER_SNEAK_PEEK = make<Juggler>();
}

AMission::Schedulers::~Schedulers() {
    JUGGLER = JUGGLER_BONUS = JUGGLER_SNEAK_PEEK = nullptr;
}

AMission::AMission(int level) : levelID(level), _timer(make<Timer>(rootJuggler(), 1000ms)) {
    model().backgroundAssetsReady = false;
    gameModel().currentMission = this;
    attach(*JUGGLER_SNEAK_PEEK);
    _timer->onTick = {this, [this] { onTimerTick(); }};
    _subtitleQuad->alpha = 0.5;
    _subtitleQuad->touchable = false;
}

void AMission::init() {
    initMissiles();
}

void AMission::initStartMission() {
    attach(*JUGGLER_SNEAK_PEEK);
}

void AMission::startMission() {
    model().main->hideAd();
    hideOverlay();
    attach(*JUGGLER);
    visible = true;
    _timer->start();
}

// Thirty seconds of play and then twenty of bonus figures leave mainSeconds at 30 and bonusSeconds
// at 20. Between the start of the bonus phase and its first figure, no counter moves.
void AMission::onTimerTick() {
    if (_isPause)
        return;
    if (!_isBonus) {
        ++_seconds;
        ++mainSeconds;
    } else if (_isBonusStarted) {
        ++bonusSeconds;
    }
    if (mainSeconds == MISSILE_PACK_SECOND)
        itemSpawner->spawnMissilePack();
}

// Any state but STATE_RESUME pauses. The game-over flag is set first, since pauseGame() reads it
// to leave the overlay's scheduler running.
void AMission::setState(MissionState state) {
    if (state == STATE_GAME_OVER)
        _isGameOver = true;
    if (state == STATE_RESUME)
        resumeGame();
    else
        pauseGame();
}

void AMission::pauseGame() {
    _isPause = true;
    // A finger that was already down could otherwise still shoot, or catch a fifth star, under the pause menu.
    touchable = false;
    suspend(*JUGGLER, _containsJuggler);
    suspend(*JUGGLER_BONUS, _containsJugglerBonus);
    if (!_isGameOver)
        suspend(*JUGGLER_SNEAK_PEEK, _containsJugglerSneakPeek);
}

void AMission::resumeGame() {
    _isPause = false;
    // After the fatal hit a resume must not make the field respond again.
    touchable = !_isPlayerKilled;
    // Before the overlay's scheduler is back, so that a showdown card keeps its steps.
    if (isPlayPaused())
        model().sneakPeek->setState(SneakPeek::STATE_HIDE);
    resume(*JUGGLER, _containsJuggler);
    resume(*JUGGLER_BONUS, _containsJugglerBonus);
    resume(*JUGGLER_SNEAK_PEEK, _containsJugglerSneakPeek);
}

void AMission::preinitializeBonusLevel() {
    if (_isShowTime)
        return;
    _isBonus = true;
    itemSpawner->stopSpawningItems(true);
    if (AFXSpawner)
        AFXSpawner->stopSpawningAFX(true);
    // Another finger may be aiming: the lock would hang over the whole bonus level.
    onFieldCancel();
    resetLightMissileTargeting();
    purgeAndDetach(*JUGGLER);
    stopAllSounds();
    // The purge above also dropped the call that would have ended the line, so it is taken down
    // here.
    hideSubtitles();
    attach(*JUGGLER_SNEAK_PEEK);
}

void AMission::initBonusLevel() {
    stopAllSounds();
    assetsModel().explosion->removeFromParent();
    gameModel().currentBonusLevelScore = 0;
    _isBonusStarted = true;
    gameModel().bonusLevelEnemyCounter->visible = true;
    gameModel().missileCounter->visible = false;
    hideOverlay();
    purgeAndDetach(*JUGGLER);
    attach(*JUGGLER_BONUS);
    enemySpawner->stopSpawning(true);
    enemySpawner->startSpawningBonus();
}

// Swaps the bonus scheduler for the overlay's, so the figures' timed work ends before the summary
// card begins.
void AMission::bonusLevelSummary() {
    // The shot that takes the last star may have been the fatal one.
    if (_isPlayerKilled)
        return;
    if (!SharedObjectModel::isBonusPlayed())
        SharedObjectModel::setBonusPlayed();
    gameModel().bonusLevelEnemyCounter->visible = false;
    playSound(sharedSound(gameModel().currentBonusEnemyHit == 0 ? "TLUM_OWACJE" : "TLUM_ZAWIEDZIONY"));
    enemySpawner->stopSpawningBonus(true);
    purgeAndDetach(*JUGGLER_BONUS);
    attach(*JUGGLER_SNEAK_PEEK);
    model().sneakPeek->setState(SneakPeek::STATE_MISSION_BONUS_SUMMARY);
}

void AMission::bonusLevelComplete() {
    stopAllSounds();
    // With both flags down, onTimerTick() counts the wave clock and mainSeconds again.
    _isBonus = _isBonusStarted = false;
    _seconds = 0;
    gameModel().resetBonus();
    gameModel().missileCounter->visible = true;
    hideOverlay();
    purgeAndDetach(*JUGGLER_BONUS);
    attach(*JUGGLER);
    // The purge on entering the bonus level emptied this scheduler, the mission included, so
    // attaching it is not enough.
    JUGGLER->add(*this);
    itemSpawner->startSpawning();
}

// Setting the flag shuts out the bonus level from here on, as preinitializeBonusLevel() returns
// early on it.
void AMission::preinitializeShowTime() {
    _isShowTime = true;
    enemySpawner->stopSpawning();
}

void AMission::initShowTime() {
    resetLightMissileTargeting();
    attach(*JUGGLER_SNEAK_PEEK);
    model().sneakPeek->setState(SneakPeek::STATE_MISSION_SHOWDOWN);
}

void AMission::showTime() {
    resetLightMissileTargeting();
    isShowtimeStarted = true;
    if (!SharedObjectModel::isShowdawnPlayed())
        SharedObjectModel::setShowdownPlayed();
    hideOverlay();
    // Raised just around this call, so that spawnBoss() takes the first lane now and a random one
    // for later entries.
    gameModel().firstBossSpawn = true;
    enemySpawner->spawnBoss();
    gameModel().firstBossSpawn = false;
}

void AMission::initLevelComplete() {
    purgeAndDetach(*JUGGLER);
    attach(*JUGGLER_SNEAK_PEEK);
}

void AMission::levelComplete() {
    model().main->showAd();
    enemySpawner->stopSpawning(true);
    if (AFXSpawner)
        AFXSpawner->stopSpawning(true);
    // Three counted heals restore 15 health.
    gameModel().health->heal(gameModel().healCount * HEALTH_PER_PERFECT_HIT);
}

// The flag outlives this call: it keeps touch off after a resume and stops a late bonus summary.
void AMission::onPlayerKilled() {
    _isPlayerKilled = true;
    touchable = false;
    _timer->stop();
    purgeAndDetach(*JUGGLER);
    purgeAndDetach(*JUGGLER_BONUS);
    // A showdown card may be on its way to bringing the boss.
    hideOverlay();
}

void AMission::initGameOver() {
    isShowtimeStarted = false;
    assetsModel().soundChannel.stop();
    assetsModel().musicChannel.stop();
    gameModel().updateCacheScore();
    if (!SharedObjectModel::isGamePlayed())
        SharedObjectModel::setGamePlayed();
    // onPlayerKilled() detached the overlay's scheduler, which the closing sequence needs again.
    attach(*JUGGLER_SNEAK_PEEK);
}

// hideSubtitles() also clears _isSubtitlesAdded, so a caller that wants the flag must set it after
// this call. The time runs on the play scheduler, so a pause keeps the line up.
void AMission::showSubtitles(std::string_view text, double bandWidth, Seconds duration) {
    hideSubtitles();
    addChild(_subtitleQuad);
    _subtitleQuad->setWidth(scaled(bandWidth));
    _subtitleQuad->setHeight(scaled(50));
    centerHorizontally(*_subtitleQuad);
    // The band is 50 design pixels high and leaves 45 free beneath it.
    _subtitleQuad->y = screenHeight() - scaled(50 + 45);
    _text = addChild(makeSubtitle(text));
    _subtitleEnd = JUGGLER->delayCall(duration, {this, [this] { hideSubtitles(); }});
}

void AMission::hideSubtitles() {
    // Without this, the end of a replaced line would take down its successor early.
    _subtitleEnd.cancel();
    if (_text)
        std::exchange(_text, {})->dispose();
    _subtitleQuad->removeFromParent();
    _isSubtitlesAdded = false;
}

// Purges the shared schedulers first, so the next mission finds them empty and no delayed call
// reaches a spawner being torn down. The spawners may be null, hence the check.
void AMission::garbage() {
    for (Juggler* juggler : {JUGGLER.get(), JUGGLER_BONUS.get(), JUGGLER_SNEAK_PEEK.get()})
        purgeAndDetach(*juggler);
    for (ASpawner* spawner : {enemySpawner.get(), AFXSpawner.get(), static_cast<ASpawner*>(itemSpawner.get())}) {
        if (spawner)
            spawner->garbage();
    }
    dispose();
}

} // namespace game
