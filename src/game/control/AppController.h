#pragma once

#include "game/control/commands/ACommand.h"
#include "game/control/events/ControlEvents.h"
#include "game/util/Single.h"

#include <map>

namespace game {

/// The front controller: runs a new command for every control event, and keeps it until its outcome has run.
/// Dropping the controller drops the commands that still wait, so their replies come to nothing.
class AppController : public Single<AppController> {
public:
    AppController();

    void execute(const ControlEvent& event);
    void retire(const ACommand& command);

private:
    using Factory = Ref<ACommand> (*)(const ControlEvent&);

    template <class Event, class Command>
    void addCommand();

    std::map<std::string_view, Factory> _commands;
    std::vector<Ref<ACommand>> _running;
};

} // namespace game
