/*
 * Fills in the loading, pooling, scene and bonus hooks of ScriptedMission for one mission and
 * declares no state of its own.
 */
#pragma once

#include "game/view/component/mission/ScriptedMission.h"

namespace game {

/// The sky over the country.
class Mission02 final : public ScriptedMission {
public:
    Mission02();

private:
    void prepareAtlases() override;
    void initializePools() override;
    void purgePools() override;
    void buildScene() override;
    void showBonusScene(bool isShown) override;
};

} // namespace game
