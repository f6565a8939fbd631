/*
 * Connects event types to the commands that carry them out. A dispatched event is looked up by its
 * id, its command is made, kept and started, and the command later asks to be retired.
 */
#include "game/control/AppController.h"

#include "game/control/commands/ProfileCommands.h"
#include "game/control/commands/ScoreCommands.h"
#include "game/control/commands/StartGameCommand.h"

namespace game {

void ControlEvent::dispatch() const {
    AppController::getInstance().execute(*this);
}

template <class Event, class Command>
void AppController::addCommand() {
    // The lambda captures nothing, so it converts to the plain function pointer of Factory.
    _commands[Event::EVENT_ID] = [](const ControlEvent& event) -> Ref<ACommand> {
        // The cast holds as long as an event's `type` is the EVENT_ID of its own class.
        return make<Command>(static_cast<const Event&>(event));
    };
}

AppController::AppController() {
    addCommand<StartGameEvent, StartGameCommand>();
    addCommand<RegisterUserEvent, RegisterUserCommand>();
    addCommand<SaveScoreEvent, SaveScoreCommand>();
    addCommand<LoadRankingEvent, LoadRankingCommand>();
    addCommand<ChangeFlagEvent, ChangeFlagCommand>();
    addCommand<GetCurrentRank, GetCurrentRankCommand>();
}

void AppController::execute(const ControlEvent& event) {
    // An event type without a command makes at() throw.
    const Ref<ACommand> command = _commands.at(event.type)(event);
    // Kept before it starts, because a command may finish within execute() and must then be found
    // by retire().
    _running.push_back(command);
    command->execute();
}

void AppController::retire(const ACommand& command) {
    std::erase_if(_running, [&](const Ref<ACommand>& other) { return other.get() == &command; });
}

} // namespace game
