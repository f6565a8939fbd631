#pragma once

#include "engine/text/TextField.h"
#include "game/Prelude.h"

#include <functional>

namespace game {

constexpr const char* FONT_BOOK = "Bebas Neue Book";
constexpr const char* FONT_BOLD = "Bebas Neue Bold";
constexpr const char* FONT_REGULAR = "Bebas Neue Regular";

/// Design pixels to screen pixels.
double scaled(double designPixels);
Point scaled(Point designPoint);
/// A font size in design pixels, scaled and made whole.
double fontSize(double designPixels);

double screenWidth();
double screenHeight();
/// Where the top of the 640-high design lies when it is centred on the screen, as the frames are.
double designTop();

void centerHorizontally(DisplayObject& object);
void centerOnScreen(DisplayObject& object);
void alignBottom(DisplayObject& object);
/// Puts `button` inside the top right corner of `frame`, `inset` design pixels from both edges.
void placeInCorner(DisplayObject& button, const DisplayObject& frame, double inset);

Ref<Quad> makeScreenQuad(Color color, double alpha = 1);
/// A line of the villain's, along the bottom of the screen.
Ref<TextField> makeSubtitle(std::string_view text);
TextStyle subtitleStyle();
/// Adds the menus' frame, centred, and returns it.
Ref<Image> addMenuFrame(Sprite& parent);
/// Adds the logo over the top edge of `frame`, and returns it.
Ref<Image> addMenuLogo(Sprite& parent, const DisplayObject& frame);
/// Moves a band of clouds `pixels` to the left, through its own wrapping texture.
void scrollClouds(Image& clouds, double pixels);

/// Makes a button of `object`: `action` runs when a touch that began on it ends.
void onRelease(DisplayObject& object, Object* owner, std::function<void()> action);

} // namespace game
