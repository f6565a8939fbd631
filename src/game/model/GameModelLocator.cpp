/*
 * Keeps the running game's counters and applies the scoring rules to them. A rule changes its
 * number first, then shows it on the HUD, and calls the current mission when a threshold is
 * reached. The HUD handles and the current mission are used without a check, so they have to be
 * set before these rules run. Best scores and flag changes leave through events, built from what
 * SharedObjectModel holds.
 */
#include "game/model/GameModelLocator.h"

#include "game/control/events/ControlEvents.h"
#include "game/model/SharedObjectModel.h"
#include "game/util/Sounds.h"
#include "game/view/component/Counters.h"
#include "game/view/component/Health.h"
#include "game/view/component/MurkonFace.h"
#include "game/view/component/StarCounter.h"
#include "game/view/component/mission/AMission.h"
#include "game/view/component/mission/Stats.h"

namespace game {
namespace {

// Paid once for hitting all targets and once more if no star was lost, so 200 or 400 points.
constexpr int BONUS_REWARD = 200;

} // namespace

void GameModelLocator::reset() {
    health->reload();
    currentMissile = STARTING_MISSILES;
    missileCounter->update(currentMissile);
    resetBonus();
    healCount = 0;
    loop = 1;
    murkonFace->reload();
}

void GameModelLocator::resetAfterNewGame() {
    reset();
    // reset() leaves the score alone, so it is cleared here; 0 is the value that clears instead of
    // adding.
    updateScore(0);
    stats->reset();
    // The last game may have been left in a bonus level.
    missileCounter->visible = true;
    bonusLevelEnemyCounter->visible = false;
}

void GameModelLocator::resetBonus() {
    currentBonusEnemyHit = BONUS_TARGETS;
    bonusLevelEnemyCounter->update(currentBonusEnemyHit);
    currentBonusStars = 0;
    starCounter->reload();
}

void GameModelLocator::updateScore(int value) {
    currentScore = value == 0 ? 0 : currentScore + value;
    score->update(currentScore);
}

void GameModelLocator::addBonusPoints(int points) {
    // Passing 0 here would wipe the whole game's score, since updateScore() takes it as a reset.
    updateScore(points);
    currentBonusLevelScore += points;
}

void GameModelLocator::updateMissileCount(int value) {
    // Never drops below zero: with 1 missile left, a change of -3 gives 0.
    currentMissile = std::max(0, currentMissile + value);
    missileCounter->update(currentMissile);
}

void GameModelLocator::updateStar() {
    // A fifth star that came too late for its mission is kept, and the next one asks again.
    currentBonusStars = std::min(currentBonusStars + 1, BONUS_STARS);
    // The points are added even when the star count is already at its limit.
    updateScore(STAR_POINTS);
    starCounter->update();
    if (currentBonusStars == BONUS_STARS)
        currentMission->preinitializeBonusLevel();
}

void GameModelLocator::removeBonusStar() {
    --currentBonusStars;
    starCounter->removeStar();
    // Losing the last star ends the bonus level through the same summary as hitting the last
    // target.
    if (currentBonusStars == 0)
        currentMission->bonusLevelSummary();
}

void GameModelLocator::updateBonusEnemyHit() {
    bonusLevelEnemyCounter->update(--currentBonusEnemyHit);
    // Counts down from 20, so only the twentieth hit goes on to the rewards. resetBonus() has to
    // refill the count before they can be earned again.
    if (currentBonusEnemyHit != 0)
        return;
    currentMission->bonusLevelSummary();
    health->heal(30);
    addBonusPoints(BONUS_REWARD);
    // All five stars left means a perfect round: both heal calls run, 30 and then 100, and the
    // reward is paid twice.
    if (currentBonusStars == BONUS_STARS) {
        health->heal(100);
        addBonusPoints(BONUS_REWARD);
        playSound(sharedSound("perfect"));
    }
}

void GameModelLocator::updateStats(StatId id) {
    stats->update(id);
}

void GameModelLocator::updateBonusLevelStats(StatId id, int points) {
    stats->updateBonusLevel(id, points);
}

void GameModelLocator::updateCacheScore() {
    // The cache comes first, because submitBestScore() reads the best score from there and not
    // from currentScore.
    SharedObjectModel::updateCacheScore(currentScore);
    submitBestScore(false);
}

void GameModelLocator::submitFlagChange() {
    if (const std::string locale = SharedObjectModel::getUnconfirmedLocale();
        !locale.empty() && SharedObjectModel::userExists())
        ChangeFlagEvent(SharedObjectModel::getUserName(), locale, /*resent=*/true).dispatch();
}

void GameModelLocator::submitBestScore(bool withInfo) {
    // Nothing is sent without a cached score, which is why it is tested before it is dereferenced.
    const auto best = SharedObjectModel::getCacheScoreValue();
    if (best && SharedObjectModel::updateScore() && SharedObjectModel::userExists())
        SaveScoreEvent(SharedObjectModel::getUserName(), *best, withInfo).dispatch();
}

} // namespace game
