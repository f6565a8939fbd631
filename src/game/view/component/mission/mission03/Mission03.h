/*
 * Declares a mission built on ScriptedMission that also keeps hold of its background picture.
 */
#pragma once

#include "game/view/component/mission/ScriptedMission.h"

namespace game {

/// The bottom of the sea.
class Mission03 final : public ScriptedMission {
public:
    Mission03();

private:
    void prepareAtlases() override;
    void initializePools() override;
    void purgePools() override;
    void buildScene() override;
    void showBonusScene(bool isShown) override;

    // Set by buildScene and needed by showBonusScene.
    Ref<Image> _background;
};

} // namespace game
