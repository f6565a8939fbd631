#pragma once

#include "game/Prelude.h"
#include "game/interfaces/IGarbage.h"

namespace game {

/// A clip that plays once each time it comes on the stage, and then takes itself away.
class AEffect : public Sprite, public IGarbage {
public:
    /// Starts again if it is still playing, here or elsewhere.
    void playIn(Sprite& parent, Point position);
    void garbage() override { dispose(); }

protected:
    explicit AEffect(std::string_view prefix);

    MovieClip& clip() const { return *_clip; }

private:
    void onAddedToStage() override;
    void onRemovedFromStage() override;

    Ref<MovieClip> _clip;
};

/// The light missile's blast.
class Explosion final : public AEffect {
public:
    Explosion();
};

/// The flash of a hit, which the units pass between them.
class Shot1 final : public AEffect {
public:
    Shot1() : AEffect("shot-1") {}
};

} // namespace game
