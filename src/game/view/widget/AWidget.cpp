/*
 * Gives the menu's screens a common stock of parts and one way to take them down. Whatever goes
 * through own() is disposed of by garbage(); the back button is kept off that list and disposed of
 * separately, because a widget may never have shown it.
 */
#include "game/view/widget/AWidget.h"

#include "game/model/AssetsModel.h"
#include "game/util/Layout.h"

namespace game {

void AWidget::init() {
    _backButton = assetsModel().guiAssetsDictionary.image("ButtonBack");
    onRelease(*_backButton, this, [this] { onBackButtonClick(); });
}

void AWidget::garbage() {
    disposeAssets();
    if (_backButton)
        _backButton->dispose();
    dispose();
}

void AWidget::disposeAssets() {
    // The list is emptied before the first object is disposed of, so a repeated call finds nothing
    // to dispose of twice.
    for (const Ref<DisplayObject>& object : std::exchange(_assets, {}))
        object->dispose();
}

Ref<Image> AWidget::addPicture(const std::string& key) {
    return own(addChild(assetsModel().guiAssetsDictionary.image(key)));
}

Ref<Image> AWidget::addFrame() {
    const Ref<Image> frame = own(addMenuFrame(*this));
    own(addMenuLogo(*this, *frame));
    return frame;
}

Ref<Image> AWidget::addHeader(const std::string& key, const Image& frame) {
    const Ref<Image> header = addPicture(key);
    header->moveTo({frame.x + scaled(40), frame.y + scaled(40)});
    return header;
}

void AWidget::addBackButton(const Image& frame, double inset) {
    placeInCorner(*addChild(_backButton), frame, inset);
}

Ref<Image> AWidget::makeLoadingImage() {
    const Ref<Image> image = assetsModel().preinitializeAssetsDictionary.image("Loading22");
    centerOnScreen(*image);
    return image;
}

} // namespace game
