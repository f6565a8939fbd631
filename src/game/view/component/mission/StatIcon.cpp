#include "game/view/component/mission/StatIcon.h"

#include "game/model/AssetsModel.h"
#include "game/util/Layout.h"

namespace game {

StatIcon::StatIcon(const std::string& pictureKey, int value, int count) {
    const auto picture = assetsModel().guiAssetsDictionary.image(pictureKey);
    const auto addLine = [&](const std::string& text, double offset, double size, bool isBold) {
        const TextStyle style{FONT_BOOK, fontSize(size), WHITE, isBold};
        const auto line = addChild(make<TextField>(scaled(160), scaled(40), text, style));
        line->moveTo({(picture->width() - line->width()) / 2, picture->height() + scaled(offset)});
    };
    addLine("x" + std::to_string(count), 0, 24, false);
    addLine(std::to_string(value), 30, 32, true);
    addChild(picture);
}

} // namespace game
