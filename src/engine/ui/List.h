#pragma once

#include "engine/text/TextField.h"
#include "engine/ui/Scroller.h"

#include <map>

namespace engine {

struct ListRow {
    std::string text;
    /// Stands before the text.
    Texture thumbnail;
    /// Stands at the row's end.
    std::string accessory;
};

/// Rows that scroll vertically. Only those in view exist as display objects, so the list may be of any length.
class List final : public Scroller {
public:
    /// Of `labelStyle` the font, size and colour count. A text that is too long for its place is cut.
    List(double width, double height, TextStyle labelStyle, std::vector<ListRow> rows);

    void select(std::size_t index);
    /// Brings the row as near to the middle as the list's ends allow.
    void scrollToRow(std::size_t index, Seconds duration);

private:
    void onScroll() override;
    Ref<Sprite> buildRow(std::size_t index) const;
    Ref<TextField> buildLabel(const std::string& text, double left, double right, Align align) const;

    TextStyle _labelStyle;
    std::vector<ListRow> _rows;
    double _rowHeight;
    std::optional<std::size_t> _selected;
    std::map<std::size_t, Ref<Sprite>> _shown;
};

} // namespace engine
