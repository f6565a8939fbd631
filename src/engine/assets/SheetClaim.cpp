/*
 * Counts, in each sheet, the claims that hold it, and drops the sheet's GPU image when the last
 * one lets go. A claim adds one to a sheet's count however often the sheet is listed, and moving a
 * claim hands its counts over unchanged.
 */
#include "engine/assets/SheetClaim.h"

#include <algorithm>

namespace engine {

SheetClaim::SheetClaim(SheetQueue& queue, const std::vector<Handle<Sheet>>& sheets) : _queue(&queue) {
    for (const Handle<Sheet>& sheet : sheets) {
        if (!sheet || holds(*sheet.get()))
            continue;
        ++sheet.get()->claims;
        queue.add(*sheet.get());
        _sheets.push_back(sheet);
    }
}

// The source is left empty, so its destructor gives nothing back.
SheetClaim::SheetClaim(SheetClaim&& other) noexcept
    : _queue(std::exchange(other._queue, nullptr)), _sheets(std::exchange(other._sheets, {})) {}

SheetClaim& SheetClaim::operator=(SheetClaim&& other) noexcept {
    if (this != &other) {
        // A sheet that both claims hold keeps its image here, because the other claim's count
        // still stands.
        release();
        _queue = std::exchange(other._queue, nullptr);
        _sheets = std::exchange(other._sheets, {});
    }
    return *this;
}

void SheetClaim::add(SheetClaim&& other) {
    if (!_queue)
        _queue = other._queue;
    for (Handle<Sheet>& sheet : std::exchange(other._sheets, {})) {
        if (!sheet)
            continue;
        // Both claims counted this sheet, and the merged one may count it once. The count can't
        // reach zero, as this claim's own share remains.
        if (holds(*sheet.get()))
            --sheet.get()->claims;
        else
            _sheets.push_back(std::move(sheet));
    }
    other._queue = nullptr;
}

bool SheetClaim::holds(const Sheet& sheet) const {
    return std::any_of(_sheets.begin(), _sheets.end(), [&](const Handle<Sheet>& held) { return held.get() == &sheet; });
}

void SheetClaim::release() {
    // The list is emptied first, so a second release finds nothing to give back.
    for (const Handle<Sheet>& handle : std::exchange(_sheets, {})) {
        Sheet* sheet = handle.get();
        if (!sheet || --sheet->claims > 0)
            continue;
        _queue->remove(*sheet);
        sheet->gpuImage.reset();
    }
}

} // namespace engine
