/*
 * Plays the opening as a chain of scenes, all built on _view and driven by the root juggler. A
 * scene's method adds its pictures, starts their tweens with delays counted from the scene's
 * start, and names its successor in closeWith(). When that closing tween ends, the view is
 * cleared, the claim on the pictures moves on and the next method runs. The intro's files must be
 * loaded before init(), which takes the logo's textures from them. A tap, or 20 seconds of the
 * logo scene, leads to skipIntro().
 */
#include "game/view/widget/Intro.h"

#include "game/util/Layout.h"
#include "game/util/MathUtils.h"
#include "game/view/Game.h"
#include "game/view/Main.h"

#include <array>
#include <span>

namespace game {
namespace {

Ref<Image> picture(const char* key) {
    return assetsModel().preinitializeAssetsDictionary.image(key);
}

Ref<Image> fitted(const char* key, double height) {
    auto image = picture(key);
    MathUtils::scaleProportionalByHeight(*image, height);
    return image;
}

// Where the two banks of storm cloud stand when they have closed.
double closedLeft(const DisplayObject& clouds) {
    // The left bank's right edge stops 200 design pixels beyond the middle, and the right bank's
    // left edge as far before it. On a screen 1000 wide at scale 1 they overlap from 300 to 700.
    return screenWidth() / 2 + scaled(200) - clouds.width();
}

double closedRight() {
    return screenWidth() / 2 - scaled(200);
}

constexpr const char* SUNRISE[] = {"Sun", "Perspective001"};
constexpr const char* VILLAGE[] = {"Perspective002", "Perspective003", "Civilian01"};
constexpr const char* STORM[] = {"PerspectiveFull",  "Lightbolt1",   "Lightbolt2",   "CloudsIntroLeft",
                                 "CloudsIntroRight", "MurkonLaugh1", "MurkonLaugh2", "MurkonFirstView"};
constexpr const char* MARCH[] = {"Perspective006", "Perspective007"};
constexpr const char* PARTING[] = {"PerspectiveFull", "CloudsIntroLeft", "CloudsIntroRight"};
constexpr const char* DEFENDERS[] = {"Perspective008", "Perspective009"};
/// The pictures of each scene in the order in which they play, and after them the logo's. Where the host draws pixels
/// away from its frames, a scene's pictures are made while the one before it plays; elsewhere all are made behind the
/// loading screen before the intro, since making one would hold a frame up. Each goes once no later scene shows it.
constexpr std::array<std::span<const char* const>, 6> SCENE_PICTURES{SUNRISE, VILLAGE, STORM,
                                                                     MARCH,   PARTING, DEFENDERS};
constexpr std::size_t LOGO_SCENE = SCENE_PICTURES.size();

/// The pictures of the scenes from `first` to `last`.
SheetClaim claimScenes(std::size_t first, std::size_t last) {
    std::vector<const char*> keys;
    // `last` may lie beyond the table: with a lookahead of 7, scene 5 asks for everything up to
    // 12, and the second condition ends the loop after 5.
    for (std::size_t scene = first; scene <= last && scene < SCENE_PICTURES.size(); ++scene)
        keys.insert(keys.end(), SCENE_PICTURES.at(scene).begin(), SCENE_PICTURES.at(scene).end());
    SheetClaim claim = assetsModel().preinitializeAssetsDictionary.claim(keys);
    // Before the intro's files are loaded, there is no logo to ask for yet.
    if (const auto& logo = assetsModel().aManager; logo && first <= LOGO_SCENE && LOGO_SCENE <= last)
        claim.add(logo->claim({Intro::LOGO}));
    return claim;
}

/// How many scenes ahead the pictures are asked for.
std::size_t lookahead() {
    // The larger value is 7, the six scenes of the table and the logo, so that even scene 0 asks
    // for everything.
    return Runtime::current().sheets().areDrawingsMadeAside() ? 1 : LOGO_SCENE + 1;
}

} // namespace

void Intro::prepare() {
    // With a lookahead of 1 this claims scene 0 alone, and with 7 the scenes from 0 to 6, the last
    // being the logo.
    _pictures = claimScenes(0, lookahead() - 1);
}

void Intro::init() {
    // Counts the first scene in. Later ones get this call from closeWith(), so each scene's method
    // runs after one beginScene() of its own.
    beginScene();
    model().main->hideAd();
    startSound({SoundSet::Startup, "intro murkon game"});
    playSound({SoundSet::Startup, "introduction"});
    _logo = make<MovieClip>(assetsModel().aManager->getTextures(LOGO), 12);
    addChild(_view)->touchable = false;
    init01to06();
    // The invisible quad lies over the view and takes every tap. It is a child of the intro and
    // not of _view, so clearing a scene leaves it in place.
    onRelease(*addChild(makeScreenQuad(BLACK, 0)), this, [this] { skipIntro(); });
}

// Sunrise over the land.
void Intro::init01to06() {
    const double sunSize = screenWidth() + scaled(300);
    const auto land = _view->addChild(fitted("Perspective001", screenHeight() + scaled(500)));
    land->x = scaled(-600);
    const auto balloon = _view->addChild(fitted("Balloon", screenHeight() / 2));
    balloon->moveTo({-balloon->width(), screenHeight() / 2});
    const auto sun = addPicture("Sun");
    sun->setWidth(sunSize);
    sun->setHeight(sunSize);
    centerOnScreen(*sun);
    const auto veil = addVeil();

    animate(*sun, {.x = screenWidth() * 0.6, .y = scaled(100), .width = scaled(120), .height = scaled(120)}, 3s, 1s);
    animate(*land, {.x = scaled(-1000), .y = scaled(-390)}, 6s, 2s);
    animate(*balloon, {.x = screenWidth() - balloon->width(), .y = screenHeight() / 2 - scaled(500)}, 10s, 3s);
    // The target is worked out now, from the centred position, and not from where the first tween
    // will have left the sun.
    animate(*sun, {.y = sun->y - scaled(100)}, 8s, 4s);
    // The veil is black at 6.5 seconds and the scene ends there, though the land would move until
    // 8, the sun until 12 and the balloon until 13.
    closeWith(*veil, {.alpha = 1}, 1s, 5.5s, &Intro::init07to12);
}

// Life in the village.
void Intro::init07to12() {
    const auto strip = addStrip("Perspective002", "Perspective003");
    // Starts with the second panel in view and slides right towards the first. The civilian is a
    // child of the strip and moves along with it.
    strip->x = -strip->children().front()->width();
    const auto civilian = strip->addChild(picture("Civilian01"));
    civilian->moveTo({screenWidth() / 2 - scaled(200), screenHeight() - civilian->height() + scaled(3)});
    const auto veil = addVeil();

    animate(*strip, {.x = 0}, 8s);
    // Ends the scene at 6.5 seconds, before the strip's 8 are over, so the strip does not come to
    // rest.
    closeWith(*veil, {.alpha = 1}, 2s, 4.5s, &Intro::init12to20);
}

// The storm closes in, and the villain comes out of it.
void Intro::init12to20() {
    const auto panorama = addPanorama();
    const auto leftBolt = addPicture("Lightbolt1");
    const auto rightBolt = addPicture("Lightbolt2");
    const auto leftClouds = addPicture("CloudsIntroLeft");
    leftClouds->moveTo({-leftClouds->width(), scaled(10)});
    const auto rightClouds = addPicture("CloudsIntroRight", {screenWidth(), scaled(20)});
    leftBolt->moveTo({scaled(100), leftClouds->bounds().bottom() - scaled(100)});
    rightBolt->moveTo({screenWidth() - scaled(200), rightClouds->bounds().bottom() - scaled(80)});
    leftBolt->alpha = rightBolt->alpha = 0;
    const auto addFace = [this](const char* key) {
        auto face = addPicture(key);
        centerOnScreen(*face);
        face->alpha = 0;
        return face;
    };
    const auto firstLaugh = addFace("MurkonLaugh1");
    const auto secondLaugh = addFace("MurkonLaugh2");
    const auto darkFace = addFace("MurkonFirstView");
    const auto veil = addVeil();
    // Added last, so that the lightning's white lies over the faces and the dark veil too.
    const auto flash = addVeil(0, WHITE);

    closeWith(*panorama, {.x = screenWidth() - panorama->width() + scaled(40)}, 10s, 0s, &Intro::init20to25);
    animate(*leftClouds, {.x = closedLeft(*leftClouds)}, 5s, 1s);
    animate(*rightClouds, {.x = closedRight()}, 5s, 1s);
    animate(*veil, {.alpha = 0.5}, 5s, 1s);
    strike(*leftBolt, *flash, 4s, 0.2s);
    strike(*rightBolt, *flash, 5.6s, 0.2s);
    strike(*leftBolt, *flash, 7s, 0.7s);
    animate(*darkFace, {.alpha = 1}, 0.4s, 7s);
    animate(*darkFace, {.alpha = 0}, 0.4s, 7.4s);
    // Fades in just as the dark face fades out. The second laugh then comes up over this one,
    // which stays opaque beneath it until the scene closes at 10 seconds.
    animate(*firstLaugh, {.alpha = 1}, 0.4s, 7.4s);
    animate(*secondLaugh, {.alpha = 1}, 0.4s, 8s);
}

// His army on the march.
void Intro::init20to25() {
    const auto strip = addStrip("Perspective006", "Perspective007");
    const auto veil = addVeil();
    const auto blink = addVeil();

    // Slides left by the second panel's width. With two panels 800 wide at scale 1, the second
    // begins at 798 and ends at -2, filling the place of the first.
    closeWith(*strip, {.x = -strip->children().back()->width()}, 5s, 0s, &Intro::init25to30);
    animate(*veil, {.alpha = 0.5}, 1s, 4s);
    // Darkens the picture twice: black at 1 second and clear at 2, then black at 3.2 and clear at
    // 4.2, when the other veil is already closing.
    for (const Seconds start : {0.0s, 2.2s}) {
        animate(*blink, {.alpha = 1}, 1s, start);
        animate(*blink, {.alpha = 0}, 1s, start + 1s);
    }
}

// The clouds part.
void Intro::init25to30() {
    addPanorama();
    const auto leftClouds = addPicture("CloudsIntroLeft");
    // The clouds start in the closed position, and at the heights, in which the storm scene left
    // them, so that they seem never to have moved.
    leftClouds->moveTo({closedLeft(*leftClouds), scaled(10)});
    const auto rightClouds = addPicture("CloudsIntroRight", {closedRight(), scaled(20)});
    const auto veil = addVeil(1);

    animate(*veil, {.alpha = 0.5}, 1s);
    animate(*veil, {.alpha = 0}, 3.5s, 1.5s);
    animate(*leftClouds, {.x = -leftClouds->width()}, 4.6s);
    // Closes the scene at 4.6 seconds, slightly before the veil's second fade would end at 5.
    closeWith(*rightClouds, {.x = screenWidth() + rightClouds->width()}, 4.6s, 0s, &Intro::init30to35);
}

// The defenders stand ready.
void Intro::init30to35() {
    const auto strip = addStrip("Perspective008", "Perspective009");
    const auto veil = addVeil(1);

    closeWith(*strip, {.x = -strip->children().back()->width()}, 2s, 0s, &Intro::init35to40);
    animate(*veil, {.alpha = 0}, 2s);
}

// The logo.
void Intro::init35to40() {
    // The veil is added before the logo, so it blackens what is behind and not the logo itself.
    animate(*addVeil(), {.alpha = 1}, 1s);
    MathUtils::scaleProportionalByHeight(*_logo, screenHeight() / 1.5);
    centerOnScreen(*_logo);
    _logo->loop = false;
    rootJuggler().add(*_view->addChild(_logo));
    // Ends the intro when nobody taps. A tap before that purges the juggler, and this call with
    // it, so skipIntro() does not run a second time from here.
    rootJuggler().delayCall(20s, {this, [this] { skipIntro(); }});
}

Ref<Image> Intro::addPicture(const char* key, Point position) {
    auto image = _view->addChild(picture(key));
    image->moveTo(position);
    return image;
}

Ref<Image> Intro::addPanorama() {
    auto panorama = _view->addChild(fitted("PerspectiveFull", screenHeight()));
    panorama->x = scaled(-10);
    return panorama;
}

Ref<Sprite> Intro::addStrip(const char* firstKey, const char* secondKey) {
    // The scenes find the panels by their place among the children, the first as front() and the
    // second as back(), so anything added to a strip later changes what back() gives.
    auto strip = _view->addChild(make<Sprite>());
    const auto first = strip->addChild(fitted(firstKey, screenHeight()));
    // They overlap a little, so that no seam opens.
    strip->addChild(fitted(secondKey, screenHeight()))->x = first->width() - scaled(2);
    return strip;
}

Ref<Quad> Intro::addVeil(double opacity, Color color) {
    return _view->addChild(makeScreenQuad(color, opacity));
}

void Intro::animate(DisplayObject& object, const TweenValues& to, Seconds duration, Seconds delay) {
    startTween(rootJuggler(), object, {to, duration, delay});
}

void Intro::closeWith(DisplayObject& object, const TweenValues& to, Seconds duration, Seconds delay, Scene next) {
    const auto nextScene = [this, next] {
        // Has to come first, since its purge would also take the tweens that the next scene
        // starts.
        clearScene();
        beginScene();
        (this->*next)();
    };
    startTween(rootJuggler(), object, {to, duration, delay, {this, nextScene}});
}

// The bolt brightens for 0.5 seconds and is gone 0.2 later; the flash peaks together with it. For
// a start at 7 with an afterglow of 0.7, both peak at 7.5, and the flash has faded at 8.2.
void Intro::strike(DisplayObject& bolt, DisplayObject& flash, Seconds start, Seconds afterglow) {
    animate(bolt, {.alpha = 1}, 0.5s, start);
    animate(bolt, {.alpha = 0}, 0.2s, start + 0.5s);
    animate(flash, {.alpha = 1}, 0.2s, start + 0.3s);
    animate(flash, {.alpha = 0}, afterglow, start + 0.5s);
}

void Intro::clearScene() {
    rootJuggler().purge();
    _view->removeChildren();
}

void Intro::beginScene() {
    // The new claim comes before the old one goes, so that what they share stays.
    _pictures = claimScenes(_scene, _scene + lookahead());
    // Raised only after the claim, which needs the number of the scene now beginning. With a
    // lookahead of 1, scene 4 claims 4 and 5, and scene 5 claims itself and the logo.
    ++_scene;
}

void Intro::skipIntro() {
    clearScene();
    // The claim goes only after the pictures have left the view.
    _pictures.release();
    model().setToState = ModelLocator::STATE_MAIN_MENU;
    model().game->preloadBackgroundAssets();
    // The readiness is read after preloadBackgroundAssets() has run. If the assets are not there
    // yet, the way leads through the loader, with the main menu already noted in setToState.
    model().game->setState(model().backgroundAssetsReady ? ModelLocator::STATE_MAIN_MENU : ModelLocator::STATE_LOADER);
}

void Intro::garbage() {
    clearScene();
    dispose();
}

} // namespace game
