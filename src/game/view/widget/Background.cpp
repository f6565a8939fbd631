/*
 * Builds the night scene when the game enters the menus and takes it down when a mission starts.
 * The balloon and the beams move by tweens on the root juggler, while the clouds are scrolled from
 * advanceTime(), which that juggler calls once the scene is built.
 */
#include "game/view/widget/Background.h"

#include "engine/display/Tween.h"
#include "game/model/AssetsModel.h"
#include "game/util/Layout.h"
#include "game/util/MathUtils.h"
#include "game/util/Sounds.h"

namespace game {
namespace {

constexpr Color NIGHT = 0x293B4C;
constexpr double CLOUD_SPEED = 0.2;

} // namespace

Background::Background() {
    model().background = this;
}

void Background::setState(ScreenState state) {
    // Compares with the state before this one, so that going from one menu screen to another
    // neither restarts the music nor rebuilds the picture.
    if (ModelLocator::isMenu(state) && !ModelLocator::isMenu(_state)) {
        startMusic();
        initMainMenuBackground();
    } else if (ModelLocator::isMission(state)) {
        // The tweens go before the objects they move. This empties the whole root juggler, not
        // just this class's part of it.
        rootJuggler().purge();
        removeChildren();
    }
    _state = state;
}

void Background::startMusic() {
    playMusic(sharedSound("ambient morze", 100));
}

void Background::initMainMenuBackground() {
    removeChildren();
    const auto land = addChild(assetsModel().guiAssetsDictionary.image("BackgroundMainMenu"));
    // The balloon and the beams are resized by as much as the picture differs from the screen.
    const double sizeFactor = 1 + (land->width() - screenWidth()) / std::max(land->width(), screenWidth());
    // The factor above needs the picture's own width, which this line changes. A picture 1200 wide
    // on a screen of 800 gives 1 + 400 / 1200, about 1.33.
    MathUtils::scaleProportionalByWidth(*land, screenWidth() + scaled(20));
    const double landTop = screenHeight() - land->height();
    // A picture lower than the screen stands on its bottom edge. A higher one is centred: with 700
    // on a screen of 600, landTop is -100 and y is -50, so 50 is lost at each end.
    land->moveTo({scaled(-10), landTop < 0 ? landTop / 2 : landTop});

    addBalloon(landTop, sizeFactor);

    const auto clouds = addChild(assetsModel().guiAssetsDictionary.image("MainMenuBackgroundClouds"));
    MathUtils::scaleProportionalByWidth(*clouds, screenWidth());
    clouds->y = landTop - scaled(10) - clouds->height();
    // Lets the clouds go on from where they had drifted to before the last teardown.
    clouds->textureCoordinates.x = _cloudsXOffset;
    _clouds = clouds;

    addLights(sizeFactor);
    addChild(makeScreenQuad(NIGHT, 0.7));
    rootJuggler().add(*this);
}

void Background::addBalloon(double landTop, double sizeFactor) {
    const auto balloon = addChild(assetsModel().preinitializeAssetsDictionary.image("Balloon"));
    MathUtils::scaleProportionalByWidth(*balloon, balloon->width() * sizeFactor);
    balloon->moveTo({2 * balloon->width(), landTop - balloon->height() - scaled(10)});
    startTween(rootJuggler(), *balloon, {{.x = screenWidth(), .y = balloon->y - scaled(20)}, Seconds(scaled(110))});
}

void Background::addLights(double sizeFactor) {
    const auto addBeam = [&](double fromRight) {
        auto beam = addChild(assetsModel().guiAssetsDictionary.image("Light"));
        MathUtils::scaleProportionalByWidth(*beam, beam->width() * sizeFactor);
        beam->moveTo({screenWidth() - scaled(fromRight), screenHeight() - scaled(340)});
        return beam;
    };
    const auto right = addBeam(203);
    const auto left = addBeam(213);
    left->scaleX = -left->scaleX;
    left->alpha = 0;
    onLightChange(*right, *left, 2s);
}

void Background::onLightChange(DisplayObject& from, DisplayObject& to, Seconds duration) {
    startTween(rootJuggler(), from, {{.alpha = 0}, duration});
    // Both fades last equally long, so one callback is enough. It calls this method with the beams
    // swapped, and so they alternate until the juggler is purged.
    startTween(rootJuggler(), to,
               {{.alpha = 1}, duration, 0s, {&from, [this, &from, &to] { onLightChange(to, from, 4s); }}});
}

void Background::advanceTime() {
    // The clouds stand still on the other menu screens. During a mission this also keeps _clouds,
    // whose image has been removed, from being used.
    if (_state != ModelLocator::STATE_MAIN_MENU)
        return;
    scrollClouds(*_clouds.get(), scaled(CLOUD_SPEED));
    _cloudsXOffset = _clouds->textureCoordinates.x;
}

} // namespace game
