/*
 * Builds only the rows that the window touches, and drops them as they leave it. Scrolling,
 * selecting and setting the content's length all end in onScroll(), which works out the visible
 * range from the content's offset and brings the shown rows into line with it. A row's place comes
 * from its index and the common row height, so it can be built without its neighbours.
 */
#include "engine/ui/List.h"

#include "engine/display/Image.h"

namespace engine {
namespace {

constexpr double ROW_HEIGHT = 40;
constexpr double PADDING = 20;
constexpr double THUMBNAIL_COLUMN = 52;
constexpr double ACCESSORY_COLUMN = 130;
constexpr double ROW_ALPHA = 0.92;

} // namespace

List::List(double width, double height, TextStyle labelStyle, std::vector<ListRow> rows)
    : Scroller(Axis::Vertical, width, height), _labelStyle(std::move(labelStyle)), _rows(std::move(rows)),
      _rowHeight(std::max(1.0, std::round(ROW_HEIGHT * theme().scale))) {
    _labelStyle.wraps = false;
    // Rows come and go under a finger that drags, so it holds the list itself.
    content().touchable = false;
    // Comes last, because it calls onScroll(), which builds the first rows from the fields set
    // above.
    setContentLength(_rowHeight * static_cast<double>(_rows.size()));
}

void List::select(std::size_t index) {
    _selected = index;
    // Rows take their colour when built, so all are dropped and the visible ones made anew.
    _shown.clear();
    content().removeChildren();
    onScroll();
}

void List::scrollToRow(std::size_t index, Seconds duration) {
    // The row's middle less half the window: row 10 at height 40 in a window of 200 gives 420 -
    // 100 = 320.
    scrollTo((static_cast<double>(index) + 0.5) * _rowHeight - windowLength() / 2, duration);
}

void List::onScroll() {
    const double top = -content().y;
    const auto first = static_cast<std::size_t>(top / _rowHeight);
    // Rounded up to take in a row that shows in part: offset 50, window 200 and height 40 give
    // rows 1 to 6.
    const auto end = std::min(_rows.size(), static_cast<std::size_t>(std::ceil((top + windowLength()) / _rowHeight)));
    for (auto row = _shown.begin(); row != _shown.end();) {
        if (row->first >= first && row->first < end) {
            ++row;
        } else {
            row->second->removeFromParent();
            row = _shown.erase(row);
        }
    }
    for (std::size_t index = first; index < end; ++index) {
        if (!_shown.contains(index))
            _shown[index] = content().addChild(buildRow(index));
    }
}

Ref<Sprite> List::buildRow(std::size_t index) const {
    const ListRow& data = _rows[index];
    const double scale = theme().scale;
    const double width = localBounds().width;
    const auto row = make<Sprite>();
    row->y = _rowHeight * static_cast<double>(index);

    // With nothing selected, the empty optional equals no index.
    const bool isSelected = index == _selected;
    const Color stripe = index % 2 == 0 ? theme().ink : theme().inkShade;
    row->addChild(make<Quad>(width, _rowHeight, isSelected ? theme().accent : stripe))->alpha =
        isSelected ? 1 : ROW_ALPHA;

    const auto thumbnail = row->addChild(make<Image>(data.thumbnail));
    thumbnail->moveTo({std::round(PADDING * scale), std::round((_rowHeight - thumbnail->height()) / 2)});

    const double accessoryLeft = width - (PADDING + ACCESSORY_COLUMN) * scale;
    row->addChild(buildLabel(data.text, (PADDING + THUMBNAIL_COLUMN) * scale, accessoryLeft, Align::Left));
    row->addChild(buildLabel(data.accessory, accessoryLeft, width - PADDING * scale, Align::Right));
    return row;
}

Ref<TextField> List::buildLabel(const std::string& text, double left, double right, Align align) const {
    TextStyle style = _labelStyle;
    style.align = align;
    const auto label = make<TextField>(std::round(right - left), _rowHeight, text, std::move(style));
    label->x = std::round(left);
    return label;
}

} // namespace engine
