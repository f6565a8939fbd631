/*
 * Shows the card that leads into a bonus level and the result that follows it. Each sequence puts
 * its pictures up at once and then schedules the hand-over to the mission through OverlaySteps:
 * initBonusLevel after the first, bonusLevelComplete after the second. The summary reads its
 * numbers from the game model and changes none of them.
 */
#include "game/view/component/mission/overlay/BonusScreens.h"

#include "game/model/AssetsModel.h"
#include "game/model/GameModelLocator.h"
#include "game/model/SharedObjectModel.h"
#include "game/util/Layout.h"
#include "game/util/MathUtils.h"
#include "game/view/component/mission/AMission.h"

namespace game {
namespace {

// The middles of the summary's three lines, in design pixels below the frame's top.
constexpr double TITLE_LINE = 110;
constexpr double COUNT_LINE = 235;
constexpr double CLOSING_LINE = 365;

} // namespace

TextStyle BonusScreens::countStyle() {
    return {FONT_BOOK, fontSize(54)};
}

void BonusScreens::bonusLevelStep1() {
    _steps.fadeIn();
    _steps.card("BonusLevel");
    _steps.attachFrame();
    playSound(sharedSound("Collect Item5"));
    playSound(sharedSound("bonus level"));

    const bool showsTip = SharedObjectModel::showBonusTip();
    if (showsTip) {
        _steps.after(3s, [this] {
            _steps.clear();
            _steps.card("BonusLevelTip");
        });
    }
    // Both delays count from the start of this step, not from each other. With a tip, the first
    // card stays 3 seconds and the tip gets the other 3 before the level begins.
    _steps.after(showsTip ? 6s : 3s, [] { OverlaySteps::mission()->initBonusLevel(); });
}

void BonusScreens::bonusLevelSummaryStep1() {
    // Despite its name, the model's value counts down: zero means that every target was hit. With
    // 3 left, the count shows BONUS_TARGETS minus 3 and the closing line is LabelGoodLuck. Stars
    // matter only to a won level, where they choose between the two reward labels.
    const int targetsLeft = gameModel().currentBonusEnemyHit;
    const bool isWon = targetsLeft == 0;
    const bool keptAllStars = gameModel().currentBonusStars == GameModelLocator::BONUS_STARS;
    const char* reward = keptAllStars ? "LabelYouReceivePerfect" : "LabelYouReceive";

    _steps.fadeIn();
    addLabel(isWon ? "LabelCongratulations" : "LabelSorry", TITLE_LINE);
    addCount(GameModelLocator::BONUS_TARGETS - targetsLeft);
    addLabel(isWon ? reward : "LabelGoodLuck", CLOSING_LINE);
    _steps.after(isWon ? 7s : 4s, [] { OverlaySteps::mission()->bonusLevelComplete(); });
}

void BonusScreens::addLabel(const std::string& key, double offset) {
    const auto label = _steps.card(assetsModel().preinitializeAssetsDictionary.image(key));
    // card has centred the label both ways; this replaces only the vertical place, putting the
    // label's middle on the line.
    label->y = _steps.frame().y + scaled(offset) - label->height() / 2;
}

void BonusScreens::addCount(int targetsHit) {
    const auto caption =
        _steps.view().addChild(assetsModel().preinitializeAssetsDictionary.image("LabelYouEliminated"));
    const auto icon = _steps.view().addChild(assetsModel().backgroundAssetsDictionary.image("BonusEnemyIcon"));
    MathUtils::scaleProportionalByHeight(*icon, scaled(70));
    const std::string text = std::to_string(targetsHit) + " / " + std::to_string(GameModelLocator::BONUS_TARGETS);
    const auto count = make<TextField>(scaled(180), scaled(100), text, countStyle());
    // The number goes on the overlay and not in the content layer, so clear does not remove it;
    // dropTexts does.
    _steps.text(_steps.overlay(), count);

    const double gap = scaled(15);
    // Centres the three parts and two gaps as one block. On a screen 1000 wide, with parts of 200,
    // 40 and 180 and gaps of 15, the block starts at 275 and the parts stand at 275, 490 and 545.
    // The icon must already have its final size here.
    double left = (screenWidth() - caption->width() - icon->width() - count->width() - 2 * gap) / 2;
    for (DisplayObject* part : std::array<DisplayObject*, 3>{caption.get(), icon.get(), count.get()}) {
        part->moveTo({left, _steps.frame().y + scaled(COUNT_LINE) - part->height() / 2});
        left += part->width() + gap;
    }
}

} // namespace game
