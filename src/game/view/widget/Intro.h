#pragma once

#include "engine/assets/SheetClaim.h"
#include "engine/display/Tween.h"
#include "game/interfaces/IGarbage.h"
#include "game/view/AView.h"

namespace game {

/// The opening sequence: seven scenes, each built when the last one's closing tween ends. A tap skips the rest.
class Intro final : public AView, public IGarbage {
public:
    /// The logo's clip, whose sheets are made as the scene before it plays.
    static constexpr std::string_view LOGO = "HM_LOGO_ANIMATION-";

    /// Asks for the pictures that the loading screen before the intro waits for. Again once the intro's files are
    /// loaded, for the logo's.
    void prepare();
    void garbage() override;

private:
    using Scene = void (Intro::*)();

    void init() override;
    void skipIntro();

    // The names tell roughly which seconds of the music each scene plays to.
    void init01to06();
    void init07to12();
    void init12to20();
    void init20to25();
    void init25to30();
    void init30to35();
    void init35to40();

    Ref<Image> addPicture(const char* key, Point position = {});
    Ref<Image> addPanorama();
    /// Two panels side by side, each as high as the screen.
    Ref<Sprite> addStrip(const char* firstKey, const char* secondKey);
    Ref<Quad> addVeil(double opacity = 0, Color color = BLACK);

    static void animate(DisplayObject& object, const TweenValues& to, Seconds duration, Seconds delay = 0s);
    /// Like animate(), and then on to the scene `next`, whatever is still moving.
    void closeWith(DisplayObject& object, const TweenValues& to, Seconds duration, Seconds delay, Scene next);
    static void strike(DisplayObject& bolt, DisplayObject& flash, Seconds start, Seconds afterglow);
    void clearScene();
    /// The pictures of the scene that begins are there; those of the next one are asked for.
    void beginScene();

    Ref<Sprite> _view = make<Sprite>();
    Ref<MovieClip> _logo;
    /// The scene that begins next.
    std::size_t _scene = 0;
    /// Those of the scene that plays and of those coming.
    SheetClaim _pictures;
};

} // namespace game
