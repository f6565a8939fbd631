/*
 * Keeps a running tally per tile id and turns the tallies into a screen. Reports arrive through
 * update and updateBonusLevel and end up in _tallies. Going on stage builds labels, arrows and a
 * scrollable row from them, and leaving it removes those children while the tallies stay until
 * reset. The rank is asked for by an event at each showing and written into its caption by
 * updateCurrentRankPosition.
 */
#include "game/view/component/mission/Stats.h"

#include "engine/ui/ScrollContainer.h"
#include "game/control/events/ControlEvents.h"
#include "game/model/AssetsModel.h"
#include "game/model/GameModelLocator.h"
#include "game/model/SharedObjectModel.h"
#include "game/util/Layout.h"
#include "game/view/component/mission/StatIcon.h"

#include <cstdio>

namespace game {
namespace {

struct Tile {
    StatId id;
    /// For each report. A bonus level brings its own.
    int points = 0;
};

/// In the order of the row.
constexpr Tile TILES[] = {
    {Stats::SOLDIER, Soldier::SCORE_VALUE},
    {Stats::TANK, Tank::SCORE_VALUE},
    {Stats::MECH, Mech::SCORE_VALUE},
    {Stats::VIETNAM, Vietnam::SCORE_VALUE},
    {Stats::HELICOPTER, Helicopter::SCORE_VALUE},
    {Stats::BOMBER, Bomber::SCORE_VALUE},
    {Stats::MEGACOPTER, Megacopter::SCORE_VALUE},
    {Stats::DIVER, Diver::SCORE_VALUE},
    {Stats::STEEL_DIVER, SteelDiver::SCORE_VALUE},
    {Stats::SUBMARINE, Submarine::SCORE_VALUE},
    {Stats::MURKON_SUBMARINE, MurkonSubmarine::SCORE_VALUE},
    {Stats::STAR, GameModelLocator::STAR_POINTS},
    {Stats::BONUS_LEVEL_1},
    {Stats::BONUS_LEVEL_2},
    {Stats::BONUS_LEVEL_3},
};

constexpr std::size_t TILES_IN_VIEW = 4;
constexpr double TILE_WIDTH = 150;
constexpr Seconds SCROLL_TIME = 0.5s;
constexpr std::string_view RANK_CAPTION = "Your current rank: ";

/// The screen is laid out inside the frame, which is centred whatever the screen's shape.
Point inFrame(Point designPoint) {
    return {scaled(designPoint.x), designTop() + scaled(designPoint.y)};
}

} // namespace

Stats::Stats() {
    gameModel().stats = this;
}

void Stats::update(StatId id) {
    // Adds points without raising the count: a headshot together with its SOLDIER report gives one
    // soldier and twice Soldier::SCORE_VALUE.
    if (id == HEADSHOT) {
        // The kill is reported too, and counts the soldier.
        _tallies[SOLDIER.text].points += Soldier::SCORE_VALUE;
    } else if (id == SOLDIER_SLIDE) {
        // Slide soldiers share the soldier tile but earn their own value. SOLDIER_SLIDE has no
        // tile, so the loop below adds nothing more.
        count(SOLDIER, SlideSoldier::SCORE_VALUE);
    }
    for (const Tile& tile : TILES) {
        if (tile.id == id)
            count(id, tile.points);
    }
}

void Stats::count(StatId id, int points) {
    // The first report of an id creates its zeroed tally. The key is a view, not a copy, so the
    // id's text must outlive the map.
    Tally& tally = _tallies[id.text];
    ++tally.count;
    tally.points += points;
}

void Stats::updateCurrentRankPosition(double rank) {
    std::array<char, 32> digits{};
    // Whole ranks print without a fraction, 12.0 as "12", and the longest result of this format
    // fits in the 32 bytes.
    std::snprintf(digits.data(), digits.size(), "%.15g", rank);
    if (_currentRank)
        _currentRank->setText(std::string(RANK_CAPTION) + digits.data());
}

void Stats::reset() {
    _tallies.clear();
    removeFromParent();
}

void Stats::onAddedToStage() {
    addChild(assetsModel().guiAssetsDictionary.image("StatsLabel"))->moveTo(inFrame({150, 150}));

    const int score = gameModel().currentScore;
    // Without a cached score the current one is also the best. With 300 now and 500 cached, best
    // is 500.
    const int best = std::max(score, SharedObjectModel::getCacheScoreValue().value_or(score));
    addText(std::to_string(score), {380, 122}, {FONT_BOOK, fontSize(54), CORAL, true, Align::Left});
    addText(std::to_string(best), {380, 428}, {FONT_BOOK, fontSize(40), CORAL, false, Align::Left});
    // At its full width this would take two lines.
    _currentRank = addText(std::string(RANK_CAPTION) + "calculating", {490, 428},
                           {FONT_BOOK, fontSize(54), CORAL, false, Align::Right}, 0.83);
    // Sent after the caption field exists, so an answer has somewhere to go however soon it comes.
    GetCurrentRank(best).dispatch();
    addArrows();
    addTiles();
}

Ref<TextField> Stats::addText(const std::string& text, Point position, const TextStyle& style, double squeeze) {
    // Widened first and squeezed afterwards, so the field still covers 500 design units: at 0.83
    // it is made about 602 wide.
    auto field = addChild(make<TextField>(scaled(500) / squeeze, scaled(100), text, style));
    field->scaleX = squeeze;
    field->moveTo(inFrame(position));
    field->touchable = false;
    return field;
}

void Stats::addTiles() {
    const auto row = addChild(make<ScrollContainer>(scaled(850), scaled(210), scaled(20)));
    row->moveTo({scaled(150), screenHeight() / 2 - scaled(80)});
    for (const Tile& tile : TILES) {
        if (const auto tally = _tallies.find(tile.id.text); tally != _tallies.end())
            row->addItem(make<StatIcon>(tile.id, tally->second.points, tally->second.count));
    }
    _scrollContainer = row;
}

void Stats::addArrows() {
    const auto left = addChild(assetsModel().guiAssetsDictionary.image("ArrowStats"));
    left->y = (screenHeight() - left->height()) / 2;
    onRelease(*left, this, [this] { onLeftButtonClick(); });

    const auto right = addChild(assetsModel().guiAssetsDictionary.image("ArrowRStats"));
    // Takes its y from the left arrow, which therefore has to be placed first.
    right->moveTo({screenWidth() - right->width(), left->y});
    onRelease(*right, this, [this] { onRightButtonClick(); });
}

void Stats::onLeftButtonClick() {
    _scrollContainer->scrollTo(0, SCROLL_TIME);
}

void Stats::onRightButtonClick() {
    // Four kinds or fewer do not scroll; five aim for 5 * 150 = 750 design units.
    if (_tallies.size() > TILES_IN_VIEW)
        _scrollContainer->scrollTo(scaled(TILE_WIDTH * static_cast<double>(_tallies.size())), SCROLL_TIME);
}

} // namespace game
