#pragma once

#include "game/Prelude.h"

namespace game {

/// A sprite that builds its children when it first reaches the stage, by which time their pictures exist.
class AView : public Sprite {
protected:
    virtual void init() = 0;

    void onAddedToStage() override {
        if (!std::exchange(_isBuilt, true))
            init();
    }

private:
    bool _isBuilt = false;
};

} // namespace game
