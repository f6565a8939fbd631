#pragma once

#include "game/control/commands/ACommand.h"
#include "game/control/events/ControlEvents.h"
#include "game/model/ModelLocator.h"

namespace game {

/// Fails silently: the best score keeps its mark, and is sent again at the next start.
class SaveScoreCommand final : public AProbingCommand {
public:
    explicit SaveScoreCommand(SaveScoreEvent event) : _event(std::move(event)) {}

private:
    void call(Responder responder) const override;
    void result(const nlohmann::json& reply) override;
    void fault() override { model().isProcessing = false; }
    void offline() override {}

    SaveScoreEvent _event;
    /// Only a registration asks for the pop-up.
    Handle<Profile> _asker = model().profile;
};

class LoadRankingCommand final : public AProbingCommand {
public:
    explicit LoadRankingCommand(const LoadRankingEvent& /*event*/) {}

private:
    void call(Responder responder) const override;
    void result(const nlohmann::json& reply) override;
    void fault() override;

    Handle<Rankings> _asker = model().ranking;
};

/// Fails silently: the statistics go on saying that the rank is being calculated.
class GetCurrentRankCommand final : public ARemoteCommand {
public:
    explicit GetCurrentRankCommand(GetCurrentRank event) : _event(event) {}

private:
    void call(Responder responder) const override;
    void result(const nlohmann::json& reply) override;

    GetCurrentRank _event;
};

} // namespace game
