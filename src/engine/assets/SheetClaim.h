#pragma once

#include "engine/assets/SheetQueue.h"

#include <vector>

namespace engine {

/// A screen's hold on the pixels of the sheets that it shows, or is about to show.
///
/// Made, it asks the queue for their pixels ahead of their first frame. Let go, it releases the GPU's copy of each
/// sheet that no other claim holds, and takes it out of the queue if it was still waiting. A sheet that was never
/// claimed keeps its pixels for as long as it lives.
class SheetClaim {
public:
    SheetClaim() = default;
    /// Counts a sheet once, however often it is named.
    SheetClaim(SheetQueue& queue, const std::vector<Handle<Sheet>>& sheets);
    SheetClaim(SheetClaim&& other) noexcept;
    SheetClaim& operator=(SheetClaim&& other) noexcept;
    SheetClaim(const SheetClaim&) = delete;
    SheetClaim& operator=(const SheetClaim&) = delete;
    ~SheetClaim() { release(); }

    /// Takes the other claim's sheets over.
    void add(SheetClaim&& other);
    void release();

private:
    bool holds(const Sheet& sheet) const;

    SheetQueue* _queue = nullptr;
    std::vector<Handle<Sheet>> _sheets;
};

} // namespace engine
