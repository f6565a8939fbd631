/*
 * Declares the commands that register a player and change the player's flag. Both probe the
 * network first, and being offline ends in fault() as a failed call does.
 */
#pragma once

#include "game/control/commands/ACommand.h"
#include "game/control/events/ControlEvents.h"
#include "game/model/ModelLocator.h"

namespace game {

class RegisterUserCommand final : public AProbingCommand {
public:
    explicit RegisterUserCommand(RegisterUserEvent event) : _event(std::move(event)) {}

private:
    void call(Responder responder) const override;
    void result(const nlohmann::json& reply) override;
    void fault() override;

    // Held by value, since the reply can come after the dispatched event has gone.
    RegisterUserEvent _event;
    // Tested before a refusal is shown, so a failure stays silent once that screen has gone.
    Handle<Profile> _asker = model().profile;
};

class ChangeFlagCommand final : public AProbingCommand {
public:
    explicit ChangeFlagCommand(ChangeFlagEvent event) : _event(std::move(event)) {}

private:
    void call(Responder responder) const override;
    void result(const nlohmann::json& reply) override;
    void fault() override;

    ChangeFlagEvent _event;
    Handle<Profile> _asker = model().profile;
};

} // namespace game
