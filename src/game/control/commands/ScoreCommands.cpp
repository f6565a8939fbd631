/*
 * Sends score and ranking requests through delegates and applies each reply to the model and the
 * views. A command's call() hands its responder to a delegate, and the outcome comes back later
 * through result() or fault(). The view may have gone by then, so the handlers test a handle or
 * the current state before they touch the screen.
 */
#include "game/control/commands/ScoreCommands.h"

#include "game/business/Replies.h"
#include "game/business/delegate/Delegates.h"
#include "game/model/GameModelLocator.h"
#include "game/model/SharedObjectModel.h"
#include "game/view/component/mission/SneakPeek.h"
#include "game/view/component/mission/Stats.h"
#include "game/view/widget/menu/Rankings.h"

namespace game {

void SaveScoreCommand::call(Responder responder) const {
    SaveScoreDelegate(std::move(responder)).saveScore(_event.userName, _event.value);
}

void SaveScoreCommand::result(const nlohmann::json& reply) {
    // A refused score skips all of this but still reaches the reset of isProcessing below. With
    // 300 sent and 450 cached by now, the mark stays, so the 450 can still be submitted.
    if (readSuccess(reply)) {
        // A better score may have been set while this one was on its way, and that one is still unconfirmed.
        if (_event.value >= SharedObjectModel::getCacheScoreValue())
            SharedObjectModel::disableUpdateScore();
        if (_event.withInfo && _asker)
            model().sneakPeek->setState(SneakPeek::STATE_POP_UP_SCORE_SAVED);
    }
    model().isProcessing = false;
}

void LoadRankingCommand::call(Responder responder) const {
    LoadRankingDelegate(std::move(responder)).loadRanking();
}

void LoadRankingCommand::result(const nlohmann::json& reply) {
    // If the ranking view has gone, the reply is dropped unread, yet isProcessing must still be
    // cleared.
    if (_asker)
        _asker->showRanking(readRanking(reply));
    model().isProcessing = false;
}

void LoadRankingCommand::fault() {
    if (_asker)
        model().sneakPeek->setState(SneakPeek::STATE_POP_UP_ERROR_IC_BACK_TO_ROOT);
    model().isProcessing = false;
}

void GetCurrentRankCommand::call(Responder responder) const {
    GetCurrentRankDelegate(std::move(responder)).getCurrentRank(_event.score);
}

void GetCurrentRankCommand::result(const nlohmann::json& reply) {
    // The rank is dropped once the player has left the statistics.
    if (model().sneakPeek->state == SneakPeek::STATE_GAME_STATS)
        gameModel().stats->updateCurrentRankPosition(readPosition(reply));
}

} // namespace game
