/*
 * Declares the hooks that fill in ScriptedMission for the first level, covering assets, pools,
 * scene and the start of play.
 */
#pragma once

#include "game/view/component/mission/ScriptedMission.h"

namespace game {

/// The village on the meadow.
class Mission01 final : public ScriptedMission {
public:
    Mission01();

private:
    void prepareAtlases() override;
    void initializePools() override;
    void purgePools() override;
    void buildScene() override;
    void startField() override;
    void onWaveEnd() override;
    static void playGasiennica();
};

} // namespace game
