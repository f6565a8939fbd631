#pragma once

#include "engine/assets/SoundChannel.h"
#include "engine/display/Tween.h"
#include "game/Prelude.h"
#include "game/interfaces/IGarbage.h"

namespace game {

/// The lock-on graphic: four circles close in on the aim, and a mark blinks there. It plays when put on the stage.
class Targeting final : public Sprite, public IGarbage {
public:
    Targeting();

    /// A light missile's lock lasts longer than one on the boss.
    bool isLightMissile = false;

    /// The mark, whose place decides whether a heavy missile hits.
    const DisplayObject& circleComplete() const { return *_circleComplete; }
    /// Stops and rewinds.
    void reset();
    void garbage() override { dispose(); }

private:
    struct Circle {
        Ref<Image> image;
        Point home;
    };

    void onAddedToStage() override;
    void onRemovedFromStage() override { reset(); }
    void onTargetingAnimationComplete();
    void animate(DisplayObject& part, Tween tween);

    std::vector<Circle> _circles;
    Point _middle;
    Ref<MovieClip> _circleComplete;
    /// The running tweens and the call that ends the lock.
    std::vector<Pending> _animation;
    SoundChannel _missileLockSound;
};

} // namespace game
