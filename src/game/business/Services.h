#pragma once

#include "engine/net/RemoteObject.h"
#include "game/Prelude.h"
#include "game/util/Single.h"

namespace game {

/// The remote services that the game talks to.
class Services : public Single<Services> {
public:
    /// The ranking; docs/ranking.md has its protocol.
    const RemoteObject HaltMurkon{Runtime::current().platform().settings.rankingEndpoint, "HaltMurkon"};
};

} // namespace game
