/*
 * Runs commands from start to outcome, with finish() as the last step of each path, since it gives
 * up the controller's hold on the command. A probing command puts a network check before the call.
 */
#include "game/control/commands/ACommand.h"

#include "engine/net/ReachabilityMonitor.h"
#include "game/control/AppController.h"

namespace game {

void ACommand::finish() const {
    AppController::getInstance().retire(*this);
}

void ARemoteCommand::execute() {
    const auto onResult = [this](const nlohmann::json& reply) {
        result(reply);
        finish();
    };
    const auto onFault = [this] {
        fault();
        finish();
    };
    call({{this, onResult}, {this, onFault}});
}

void AProbingCommand::execute() {
    const ReachabilityMonitor monitor(Runtime::current().platform().settings.probeAddress);
    monitor.start({this, [this](bool isAvailable) { netConnectivity(isAvailable); }});
}

void AProbingCommand::netConnectivity(bool isAvailable) {
    // The qualified name makes the call itself; a plain execute() would start the probe again.
    if (isAvailable)
        return ARemoteCommand::execute();
    offline();
    finish();
}

} // namespace game
