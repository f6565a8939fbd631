#include "game/util/Layout.h"

#include "game/model/AssetsModel.h"
#include "game/model/ModelLocator.h"
#include "game/util/MathUtils.h"

namespace game {

double scaled(double designPixels) {
    return model().scaleValue(designPixels);
}

Point scaled(Point designPoint) {
    return {scaled(designPoint.x), scaled(designPoint.y)};
}

double fontSize(double designPixels) {
    return std::round(scaled(designPixels));
}

double screenWidth() {
    return model().landscapeWidth;
}

double screenHeight() {
    return model().landscapeHeight;
}

double designTop() {
    return (screenHeight() - scaled(ModelLocator::GAME_ORG_HEIGHT)) / 2;
}

void centerHorizontally(DisplayObject& object) {
    object.x = (screenWidth() - object.width()) / 2;
}

void centerOnScreen(DisplayObject& object) {
    centerHorizontally(object);
    object.y = (screenHeight() - object.height()) / 2;
}

void alignBottom(DisplayObject& object) {
    object.y = screenHeight() - object.height();
}

void placeInCorner(DisplayObject& button, const DisplayObject& frame, double inset) {
    button.x = frame.bounds().right() - scaled(inset) - button.width();
    button.y = frame.y + scaled(inset);
}

Ref<Quad> makeScreenQuad(Color color, double alpha) {
    auto quad = make<Quad>(screenWidth(), screenHeight(), color);
    quad->alpha = alpha;
    return quad;
}

Ref<TextField> makeSubtitle(std::string_view text) {
    auto field = make<TextField>(screenWidth(), scaled(100), std::string(text), subtitleStyle());
    field->y = screenHeight() - field->height() - scaled(20);
    field->touchable = false;
    return field;
}

TextStyle subtitleStyle() {
    return {FONT_BOOK, fontSize(32)};
}

Ref<Image> addMenuFrame(Sprite& parent) {
    auto frame = parent.addChild(assetsModel().guiAssetsDictionary.image("MainMenuFrame"));
    centerOnScreen(*frame);
    return frame;
}

Ref<Image> addMenuLogo(Sprite& parent, const DisplayObject& frame) {
    auto logo = parent.addChild(assetsModel().guiAssetsDictionary.image("HaltMurkonLogo"));
    MathUtils::scaleProportionalByWidth(*logo, scaled(230));
    centerHorizontally(*logo);
    logo->y = frame.y - scaled(72);
    return logo;
}

void scrollClouds(Image& clouds, double pixels) {
    clouds.textureCoordinates.x += pixels / screenWidth();
}

void onRelease(DisplayObject& object, Object* owner, std::function<void()> action) {
    object.onTouch = {owner, [action = std::move(action)](const Touch& touch) {
                          if (touch.phase == TouchPhase::Ended)
                              action();
                      }};
}

} // namespace game
