/*
 * Asks for the ranking as soon as it is initialised and shows a loading image until showRanking is
 * called with the answer. The constructor leaves a pointer in the model, through which the widget
 * can be reached for that call. Ranks are not part of the data: they follow from the order of the
 * entries.
 */
#include "game/view/widget/menu/Rankings.h"

#include "engine/ui/List.h"
#include "game/control/events/ControlEvents.h"
#include "game/model/SharedObjectModel.h"
#include "game/util/Layout.h"
#include "game/view/Game.h"
#include "game/view/widget/menu/Flag.h"

namespace game {
namespace {

constexpr const char* AFTER_RANK = ".           ";

std::vector<ListRow> rowsOf(const std::vector<RankingEntry>& data) {
    // Keeps one texture per symbol, so a flag that many entries share is rasterized once for the
    // list.
    std::map<std::string, Texture> flags;
    std::vector<ListRow> rows;
    for (const RankingEntry& entry : data) {
        const std::string symbol = Flag::symbolOf(entry.locale);
        if (!flags.contains(symbol))
            flags[symbol] = Flag::rasterize(symbol, model().scaleRatio / 2);
        // The size is read before the row is added, so the first entry gets rank 1.
        rows.push_back({.text = std::to_string(rows.size() + 1) + AFTER_RANK + entry.name,
                        .thumbnail = flags[symbol],
                        .accessory = entry.value});
    }
    return rows;
}

} // namespace

Rankings::Rankings() {
    model().ranking = this;
}

void Rankings::init() {
    AWidget::init();
    LoadRankingEvent().dispatch();
    _loading = addChild(makeLoadingImage());
    const Ref<Image> frame = addFrame();
    addHeader("LabelRanking", *frame);
    addBackButton(*frame, 2);
}

void Rankings::onBackButtonClick() {
    model().game->setState(ModelLocator::STATE_MAIN_MENU);
}

void Rankings::showRanking(const std::vector<RankingEntry>& data) {
    // Relies on init having made the loading image.
    _loading->dispose();
    const auto list =
        own(addChild(make<List>(scaled(855), scaled(320), TextStyle{FONT_REGULAR, fontSize(22)}, rowsOf(data))));
    centerHorizontally(*list);
    // Measured like the frame, which on a tall screen stands lower.
    list->y = designTop() + scaled(210);

    const std::string userName = SharedObjectModel::getUserName();
    const auto ownEntry =
        std::find_if(data.rbegin(), data.rend(), [&](const RankingEntry& entry) { return entry.name == userName; });
    // A player without a stored name must not be matched with an entry whose name is empty. The
    // list itself is shown either way.
    if (userName.empty() || ownEntry == data.rend())
        return;
    // The search ran from the end, so this turns its result into an index from the front. With 5
    // entries and a match at index 3, rend() - ownEntry is 4, and 4 - 1 gives 3.
    const auto index = static_cast<std::size_t>(data.rend() - ownEntry - 1);
    list->scrollToRow(index, 2s);
    list->select(index);
}

} // namespace game
