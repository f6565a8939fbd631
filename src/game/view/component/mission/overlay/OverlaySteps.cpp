/*
 * Gives the overlay's sequences a common set of moves: pictures, clips, texts, fades and delayed
 * steps. Most pictures go into the content layer, which clear empties in one go, while the frame
 * and some texts sit directly on the overlay and are removed by their own calls. Steps, fades and
 * clips run on the same JUGGLER_SNEAK_PEEK.
 */
#include "game/view/component/mission/overlay/OverlaySteps.h"

#include "engine/display/Tween.h"
#include "game/util/Layout.h"
#include "game/util/MathUtils.h"
#include "game/view/Main.h"

namespace game {

// The layers are added while the members are initialised, so their declared order in the class
// puts the backdrop under the content. The frame is only made and placed here; attachFrame shows
// it.
OverlaySteps::OverlaySteps(SneakPeek& overlay)
    : _overlay(overlay), _bg(overlay.addChild(makeScreenQuad(BLACK))), _view(overlay.addChild(make<Sprite>())),
      _frame(assetsModel().backgroundAssetsDictionary.image("RedFrame")) {
    centerOnScreen(*_frame);
    _frame->touchable = false;
}

Ref<AMission> OverlaySteps::mission() {
    return gameModel().currentMission.get();
}

// A delay counts from this call, so several calls made in one step form a timeline.
void OverlaySteps::after(Seconds delay, std::function<void()> step) const {
    AMission::JUGGLER_SNEAK_PEEK->delayCall(delay, {&_overlay, std::move(step)});
}

void OverlaySteps::fadeIn() const {
    // The backdrop turns clear at once and reaches full black after 0.7 seconds, provided that the
    // juggler keeps running.
    _bg->alpha = 0;
    startTween(*AMission::JUGGLER_SNEAK_PEEK, *_bg, {{.alpha = 1}, 0.7s});
}

Ref<Image> OverlaySteps::card(const Ref<Image>& picture) const {
    centerOnScreen(*picture);
    // The picture is returned so that a caller can move it off centre, as the bonus labels do.
    return _view->addChild(picture);
}

Ref<Image> OverlaySteps::card(const std::string& key) const {
    return card(assetsModel().backgroundAssetsDictionary.image(key));
}

void OverlaySteps::tip(const std::string& key, std::string_view clipPrefix) const {
    clear();
    card(key);
    const auto clip = addClip(clipPrefix, 12);
    MathUtils::scaleProportionalByWidth(*clip, scaled(100));
    centerHorizontally(*clip);
    // The frame's place was set in the constructor, so this holds even while the frame is
    // detached.
    clip->y = _frame->y + scaled(80);
}

void OverlaySteps::backButton(const std::string& key, const DisplayObject& picture,
                              std::function<void()> action) const {
    // The button is part of the content layer, so the next clear removes it too.
    const auto button = _view->addChild(assetsModel().guiAssetsDictionary.image(key));
    placeInCorner(*button, picture, 2);
    onRelease(*button, &_overlay, std::move(action));
}

Ref<MovieClip> OverlaySteps::addClip(std::string_view prefix, int framesPerSecond) const {
    auto clip = make<MovieClip>(assetsModel().currentAssetManager->getTextures(prefix), framesPerSecond);
    // Over a pause menu that was opened as the player died, the buttons must still answer.
    clip->touchable = false;
    // The clip needs the juggler to advance its frames; being on the display list is not enough.
    AMission::JUGGLER_SNEAK_PEEK->add(*clip);
    return _view->addChild(clip);
}

void OverlaySteps::talkClip(std::string_view prefix, int framesPerSecond) {
    // The old face goes first, so that two of them never lie on top of each other.
    if (_talkClip)
        _talkClip->dispose();
    const auto clip = addClip(prefix, framesPerSecond);
    MathUtils::scaleProportionalByHeight(*clip, screenHeight());
    centerOnScreen(*clip);
    _talkClip = clip;
}

void OverlaySteps::stopClip() const {
    // A delayed step may come when there is no face, and then does nothing.
    if (_talkClip)
        _talkClip->stop();
}

void OverlaySteps::playClip() const {
    if (_talkClip)
        _talkClip->play();
}

void OverlaySteps::text(Sprite& layer, const Ref<TextField>& field) {
    field->touchable = false;
    _texts.push_back(layer.addChild(field));
}

void OverlaySteps::dropTexts() {
    // The list is emptied before the first text is disposed of, so a second call finds nothing to
    // do.
    for (const Ref<TextField>& field : std::exchange(_texts, {}))
        field->dispose();
}

void OverlaySteps::interstitialChance() {
    if (chance(model().percentageAdmobChance))
        model().main->offerInterstitial();
}

} // namespace game
