#pragma once

#include "engine/store/LocalStore.h"
#include "game/util/Single.h"
#include "game/vo/SharedObjectVO.h"

#include <optional>
#include <string>

namespace game {

/// What the game remembers between runs. Every write is on disk when the call returns.
class SharedObjectModel : public Single<SharedObjectModel> {
public:
    SharedObjectModel();

    static engine::LocalStore& store() { return getInstance()._store; }

    static bool userExists() { return !getUserName().empty(); }
    static void registerUser(const std::string& userName, const std::string& locale);
    /// These two are empty before a registration.
    static std::string getUserName();
    static std::string getUserLocale();
    /// Also drops a change that was waiting for the ranking's confirmation.
    static void changeLocale(const std::string& localeID);
    /// A flag change that has been sent and is still to be confirmed; empty if there is none. It outlives a run that
    /// ends before the answer, since the ranking may have taken it.
    static std::string getUnconfirmedLocale();
    static void setUnconfirmedLocale(const std::string& localeID);
    static void dropUnconfirmedLocale();

    /// Records a finished game's score. A new best is marked as unconfirmed.
    static void updateCacheScore(int value);
    static std::optional<int> getCacheScoreValue();
    /// Whether the ranking service has yet to confirm the best score.
    static bool updateScore() { return isMarked(SharedObjectVO::UPDATE_CACHE_SCORE); }
    static void disableUpdateScore();

    static bool isGamePlayed() { return isMarked(SharedObjectVO::IS_GAME_PLAYED); }
    static bool isBonusPlayed() { return isMarked(SharedObjectVO::IS_BONUS_PLAYED); }
    static bool isShowdawnPlayed() { return isMarked(SharedObjectVO::IS_SHOWDOWN_PLAYED); }
    static void setGamePlayed() { mark(SharedObjectVO::IS_GAME_PLAYED); }
    static void setBonusPlayed() { mark(SharedObjectVO::IS_BONUS_PLAYED); }
    static void setShowdownPlayed() { mark(SharedObjectVO::IS_SHOWDOWN_PLAYED); }

    /// Each answers yes five times in the life of the store. Asking uses a showing up, whatever is then shown.
    static bool showGameTip() { return useShowing(SharedObjectVO::GAME_COUNT, setGameTipCount); }
    static bool showBonusTip() { return useShowing(SharedObjectVO::BONUS_COUNT, setBonusTipCount); }
    static bool showShowdawnTip() { return useShowing(SharedObjectVO::SHOWDOWN_COUNT, setShowdownTipCount); }
    static void setGameTipCount() { count(SharedObjectVO::GAME_COUNT); }
    static void setBonusTipCount() { count(SharedObjectVO::BONUS_COUNT); }
    static void setShowdownTipCount() { count(SharedObjectVO::SHOWDOWN_COUNT); }
    static bool showWelcomeText() { return hasShowingLeft(SharedObjectVO::GAME_COUNT); }

private:
    static bool isMarked(const char* key);
    static void mark(const char* key);
    static bool hasShowingLeft(const char* key);
    static bool useShowing(const char* key, void (*countIt)());
    static void count(const char* key);

    engine::LocalStore _store;
};

} // namespace game
