#pragma once

#include "engine/render/Viewport.h"
#include "platform/Device.h"

#include <SDL.h>

#include <memory>

namespace host {

/// The game's window, with an OpenGL ES context that is current for as long as it lives.
class Window {
public:
    /// Throws std::runtime_error if there is no display, or none that can draw. What the window system's libraries
    /// have to say goes to standard error only if `isVerbose`.
    Window(platform::ScreenSize size, bool isFullScreen, bool isVerbose);

    /// Chosen for the window as it opened, in the display's own pixels.
    platform::ScreenSize stageSize() const { return _stageSize; }
    engine::Viewport viewport() const;
    /// The stage in the units that the mouse reports in, which are coarser than pixels on a dense display.
    engine::Viewport pointerViewport() const;

    void present() { SDL_GL_SwapWindow(_window.get()); }

private:
    struct Video {
        explicit Video(bool isVerbose);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video() { SDL_Quit(); }
    };

    engine::Rect stageArea() const { return {0, 0, double(_stageSize.width), double(_stageSize.height)}; }

    Video _video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> _context{nullptr, SDL_GL_DeleteContext};
    platform::ScreenSize _stageSize;
};

} // namespace host
