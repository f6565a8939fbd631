/*
 * Holds handles that don't keep their sheets alive, so a waiting sheet may vanish or get its image
 * by other means; waiting drops such entries whenever it is asked.
 */
#include "engine/assets/SheetQueue.h"

#include <algorithm>

namespace engine {

void SheetQueue::add(Sheet& sheet) {
    // Until open is called, every sheet is turned away.
    if (_isOpen && !sheet.gpuImage && !contains(sheet))
        _sheets.emplace_back(&sheet);
}

void SheetQueue::remove(const Sheet& sheet) {
    std::erase_if(_sheets, [&](const Handle<Sheet>& waiting) { return waiting.get() == &sheet; });
}

bool SheetQueue::contains(const Sheet& sheet) const {
    return std::any_of(_sheets.begin(), _sheets.end(),
                       [&](const Handle<Sheet>& waiting) { return waiting.get() == &sheet; });
}

const std::deque<Handle<Sheet>>& SheetQueue::waiting() {
    std::erase_if(_sheets, [](const Handle<Sheet>& sheet) { return !sheet || sheet->gpuImage; });
    return _sheets;
}

} // namespace engine
