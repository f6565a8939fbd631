/*
 * Plays the lock-on from the moment the graphic enters the stage: the circles run to the middle
 * and fade, the mark appears with its tone, and a delayed call ends the lock and tells the
 * mission. The tweens and that call are kept in _animation, so reset() can cancel them at any
 * point. Leaving the stage also resets, which prepares the next showing.
 */
#include "game/view/component/Targeting.h"

#include "game/model/AssetsModel.h"
#include "game/model/GameModelLocator.h"
#include "game/util/Layout.h"
#include "game/util/Sounds.h"
#include "game/view/component/mission/AMission.h"

namespace game {

Targeting::Targeting() {
    touchable = false;
    const AtlasMap& pictures = assetsModel().guiAssetsDictionary;
    const auto container = addChild(make<Sprite>());

    const Texture circle = pictures.texture("MissileLock");
    const Point spacing{circle.width + scaled(20), circle.height + scaled(20)};
    _middle = {0, spacing.y};
    // The homes form a diamond around _middle. With a spacing of 100 each way they are (0, 0),
    // (100, 100), (0, 200) and (-100, 100), each 100 from the middle at (0, 100).
    for (const Point home : {Point{0, 0}, {spacing.x, spacing.y}, {0, 2 * spacing.y}, {-spacing.x, spacing.y}})
        _circles.push_back({container->addChild(make<Image>(circle)), home});

    const std::vector blink{pictures.texture("MissileLockComplete"), pictures.texture("MissileLockComplete2")};
    _circleComplete = container->addChild(make<MovieClip>(blink, 12));
    _circleComplete->y = circle.height + scaled(17);

    // This must precede the line below, because the container's width depends on the circles
    // standing at their homes.
    reset();
    container->x = container->width() / 2 - scaled(50);
}

void Targeting::onAddedToStage() {
    for (const Circle& circle : _circles) {
        // The last showing faded the circles out, and reset() restores their places but not their
        // alpha.
        circle.image->alpha = 1;
        animate(*circle.image, {{.x = _middle.x, .y = _middle.y, .alpha = 0}, 0.6s});
    }
    const Callback<> playLockTone{this, [this] { _missileLockSound = startSound(sharedSound("missile lock")); }};
    animate(*_circleComplete, {{.alpha = 0.5}, 0.3s, 0.4s, playLockTone});
    AMission::JUGGLER->add(*_circleComplete);
    // The flag is read here, so isLightMissile has to be set before the graphic goes on the stage.
    _animation.push_back(
        AMission::JUGGLER->delayCall(isLightMissile ? 3.0s : 1.5s, {this, [this] { onTargetingAnimationComplete(); }}));
}

void Targeting::onTargetingAnimationComplete() {
    for (const Circle& circle : _circles)
        animate(*circle.image, {{.x = circle.home.x, .y = circle.home.y, .alpha = 0}, 0.4s});
    animate(*_circleComplete, {{.alpha = 0}, 0.3s});
    _missileLockSound.stop();
    gameModel().currentMission->resetTargeting();
}

void Targeting::animate(DisplayObject& part, Tween tween) {
    _animation.push_back(startTween(*AMission::JUGGLER, part, std::move(tween)));
}

void Targeting::reset() {
    // The list is moved out first, so _animation is already empty while its steps are cancelled.
    for (Pending& step : std::exchange(_animation, {}))
        step.cancel();
    for (const Circle& circle : _circles)
        circle.image->moveTo(circle.home);
    _circleComplete->alpha = 0;
    _circleComplete->leaveJuggler();
    _missileLockSound.stop();
}

} // namespace game
