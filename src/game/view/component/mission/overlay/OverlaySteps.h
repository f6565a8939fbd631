#pragma once

#include "engine/text/TextField.h"
#include "game/util/Sounds.h"
#include "game/view/component/mission/SneakPeek.h"

#include <functional>

namespace game {

class AMission;

/// The overlay's layers, and the terms in which all its sequences are written.
///
/// Bottom to top the overlay holds a backdrop, a content layer, and then the red frame and loose texts in the order
/// in which they were attached. A step may find the content layer emptied under it, and must not mind.
class OverlaySteps {
public:
    explicit OverlaySteps(SneakPeek& overlay);

    SneakPeek& overlay() const { return _overlay; }
    Quad& backdrop() const { return *_bg; }
    Sprite& view() const { return *_view; }
    Image& frame() const { return *_frame; }
    /// The mission that a sequence hands over to.
    static Ref<AMission> mission();

    /// On the overlay's scheduler, which a pause holds.
    void after(Seconds delay, std::function<void()> step) const;
    void clear() const { _view->removeChildren(); }
    void fadeIn() const;
    /// Nothing else detaches the frame, so one that a sequence leaves shows again with the next state.
    void attachFrame() const { _overlay.addChild(_frame); }
    void detachFrame() const { _frame->removeFromParent(); }

    /// Centres a picture on top of the content layer. A key names one of the overlay's own.
    Ref<Image> card(const Ref<Image>& picture) const;
    Ref<Image> card(const std::string& key) const;
    /// Replaces the content with a tip's card, and the little animation above its words.
    void tip(const std::string& key, std::string_view clipPrefix) const;
    /// Adds a button in the top right corner of `picture`.
    void backButton(const std::string& key, const DisplayObject& picture, std::function<void()> action) const;

    /// The villain's face, as high as the screen, in place of the last one.
    void talkClip(std::string_view prefix, int framesPerSecond);
    void stopClip() const;
    void playClip() const;

    /// Adds a text to the content layer or to the overlay itself. No text outlives its state.
    void text(Sprite& layer, const Ref<TextField>& field);
    void dropTexts();

    static void interstitialChance();

private:
    Ref<MovieClip> addClip(std::string_view prefix, int framesPerSecond) const;

    SneakPeek& _overlay;
    Ref<Quad> _bg;
    Ref<Sprite> _view;
    Ref<Image> _frame;
    Handle<MovieClip> _talkClip;
    std::vector<Ref<TextField>> _texts;
};

} // namespace game
