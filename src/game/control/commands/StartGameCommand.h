/*
 * Carries out a start request within execute(): the model starts the game, then the command
 * finishes without waiting for a reply.
 */
#pragma once

#include "game/control/commands/ACommand.h"
#include "game/control/events/ControlEvents.h"
#include "game/model/ModelLocator.h"

namespace game {

class StartGameCommand final : public ACommand {
public:
    explicit StartGameCommand(const StartGameEvent& /*event*/) {}

    void execute() override {
        model().startGame();
        finish();
    }
};

} // namespace game
