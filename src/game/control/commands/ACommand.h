#pragma once

#include "engine/net/RemoteObject.h"
#include "game/Prelude.h"

namespace game {

/// Carries out the one control event that it was made with.
class ACommand : public Object {
public:
    virtual void execute() = 0;

protected:
    /// The outcome has run: the front controller may let go.
    void finish() const;
};

/// A command that makes one call to the ranking service.
///
/// Its outcome may come after the screen that asked has gone. It still writes the local store then, but shows
/// nothing: commands hold that screen by a handle, taken when they are made.
class ARemoteCommand : public ACommand {
public:
    void execute() override;

protected:
    virtual void call(Responder responder) const = 0;
    virtual void result(const nlohmann::json& reply) = 0;
    virtual void fault() {}
};

/// A remote command that first finds out whether the network is there.
class AProbingCommand : public ARemoteCommand {
public:
    void execute() final;

protected:
    virtual void offline() { fault(); }

private:
    void netConnectivity(bool isAvailable);
};

} // namespace game
