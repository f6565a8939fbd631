#pragma once

#include "game/Prelude.h"
#include "game/util/Single.h"
#include "game/vo/StatId.h"

namespace game {

class AEnemy;
class AMission;
class BonusLevelEnemyCounter;
class Health;
class MissileCounter;
class MurkonFace;
class Score;
class StarCounter;
class Stats;

/// The game in progress and its scoring rules. Each rule updates the HUD, and calls the mission at a threshold.
class GameModelLocator : public Single<GameModelLocator> {
public:
    static constexpr int STARTING_MISSILES = 5;
    static constexpr int STAR_POINTS = 10;
    static constexpr int BONUS_STARS = 5;
    static constexpr int BONUS_TARGETS = 20;

    Handle<Health> health;
    Handle<Score> score;
    Handle<StarCounter> starCounter;
    Handle<MurkonFace> murkonFace;
    Handle<BonusLevelEnemyCounter> bonusLevelEnemyCounter;
    Handle<MissileCounter> missileCounter;
    Handle<Stats> stats;
    Handle<AMission> currentMission;
    Handle<AEnemy> currentBoss;

    int currentScore = 0;
    int currentBonusLevelScore = 0;
    int currentMissile = STARTING_MISSILES;
    /// Gathered in play, and then spent on mistakes in the bonus level that they open.
    int currentBonusStars = 0;
    /// The bonus targets that are still to be hit.
    int currentBonusEnemyHit = BONUS_TARGETS;
    /// The round: how many times the three missions have been begun.
    int loop = 1;
    /// Perfect hits on this mission's boss; each heals the player once the mission is won.
    int healCount = 0;
    bool firstBossSpawn = false;
    bool isNewGame = false;

    /// At the end of a game. The score stays, for the statistics.
    void reset();
    void resetAfterNewGame();

    /// Adds `value`, but 0 sets the score back to nothing.
    void updateScore(int value);
    void updateMissileCount(int value);
    void updateStar();
    void removeBonusStar();
    void updateBonusEnemyHit();
    void updateStats(StatId id);
    void updateBonusLevelStats(StatId id, int points);
    void updateCacheScore();

    /// Points that count for the game and for the running bonus level.
    void addBonusPoints(int points);
    /// Puts the stars and the targets back to where they stand before a bonus level.
    void resetBonus();
    /// Sends the best score to the ranking, if there is a player and the service has not confirmed it yet.
    static void submitBestScore(bool withInfo);
    /// Sends a flag change again that had no answer before the last run ended.
    static void submitFlagChange();
};

inline GameModelLocator& gameModel() {
    return GameModelLocator::getInstance();
}

} // namespace game
