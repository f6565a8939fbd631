#pragma once

#include "engine/display/Texture.h"

#include <deque>

namespace engine {

/// Sheets whose pixels are to be made ahead of their first frame, oldest first.
///
/// The game adds a sheet once it knows that the sheet will be shown, and a loading screen stays up while any sheet
/// waits. A host that makes sheets ahead opens the queue and takes them from it between frames. On any other, such as
/// a script that draws nothing, the queue keeps nothing, and nothing ever waits.
class SheetQueue {
public:
    /// `isMadeAside` says that the host makes pixels away from its frames, so that a sheet made while a scene plays
    /// costs the scene no frame.
    void open(bool isMadeAside) {
        _isOpen = true;
        _isMadeAside = isMadeAside;
    }
    bool isMadeAside() const { return _isMadeAside; }

    /// Does nothing for a sheet that has its pixels already, or waits already.
    void add(Sheet& sheet);
    /// For a sheet that is no longer wanted: pixels that are under way for it are dropped when they come.
    void remove(const Sheet& sheet);
    bool contains(const Sheet& sheet) const;
    /// Whether a sheet that was added is still there and lacks its pixels.
    bool isWaiting() { return !waiting().empty(); }
    /// Those sheets, oldest first.
    const std::deque<Handle<Sheet>>& waiting();

private:
    std::deque<Handle<Sheet>> _sheets;
    bool _isOpen = false;
    bool _isMadeAside = false;
};

} // namespace engine
