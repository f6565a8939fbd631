#include "engine/assets/SheetQueue.h"

namespace engine {

void SheetQueue::add(Sheet& sheet) {
    if (_isOpen && !sheet.gpuImage)
        _sheets.emplace_back(&sheet);
}

const std::deque<Handle<Sheet>>& SheetQueue::waiting() {
    std::erase_if(_sheets, [](const Handle<Sheet>& sheet) { return !sheet || sheet->gpuImage; });
    return _sheets;
}

} // namespace engine
