#pragma once

#include "game/view/component/enemy/Walkers.h"

namespace game {

// These two start in full view, and swim off faster for each tap.

class Whale final : public ALaneUnit {
public:
    Whale();

    void advanceTime() override { cross(); }

private:
    void onAddedToStage() override { faceHeading(); }
    void patrol() override;
    void hit() override;

    Ref<MovieClip> _clip = addClip("whale", 6);
};

class Octopus final : public AWalker {
public:
    Octopus();

private:
    void onAddedToStage() override { faceHeading(); }
    void hit() override;
};

} // namespace game
