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
    /// What a host makes away from its frames, so that a sheet made while a scene plays costs the scene no frame, and
    /// what letting a sheet go gains it.
    struct Aside {
        /// Sheets drawn from vector drawings.
        bool drawings = false;
        /// Sheets decoded from picture files.
        bool pictures = false;
        /// The memory of a sheet that is let go is had back at once. A browser's tab was seen to hold more, in its GPU
        /// process and in its page, for a sheet let go and made again than for one kept.
        bool freesLetGo = true;
    };

    void open(Aside aside) {
        _isOpen = true;
        _aside = aside;
    }
    /// Says the same of both kinds.
    void open(bool isMadeAside) { open({.drawings = isMadeAside, .pictures = isMadeAside}); }
    bool areDrawingsMadeAside() const { return _aside.drawings; }
    bool arePicturesMadeAside() const { return _aside.pictures; }
    bool freesLetGo() const { return _aside.freesLetGo; }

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
    Aside _aside;
};

} // namespace engine
