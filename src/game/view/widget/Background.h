#pragma once

#include "game/model/ModelLocator.h"

namespace game {

/// The coast at night behind the three menu screens, and their music. It is empty everywhere else.
class Background final : public Sprite {
public:
    Background();

    void setState(ScreenState state);
    static void startMusic();
    void advanceTime() override;

private:
    void initMainMenuBackground();
    void addBalloon(double landTop, double sizeFactor);
    void addLights(double sizeFactor);
    /// Fades one beam into the other, and then back.
    void onLightChange(DisplayObject& from, DisplayObject& to, Seconds duration);

    ScreenState _state;
    Handle<Image> _clouds;
    /// Kept from one build to the next.
    double _cloudsXOffset = 0;
};

} // namespace game
