#include "host/desktop/Window.h"

#include "host/common/StageSize.h"
#include "host/desktop/MutedLibraries.h"

#include <stdexcept>

namespace host {
namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// A window that would not fit the desktop is made smaller, and keeps its shape.
platform::ScreenSize fitToDesktop(platform::ScreenSize size) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return size;
    const double scale = std::min({1.0, double(desktop.w) / size.width, double(desktop.h) / size.height});
    return {int(std::lround(size.width * scale)), int(std::lround(size.height * scale))};
}

} // namespace

Window::Video::Video(bool isVerbose) {
    // Each would report one tap twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_APP_NAME, "Halt Murkon");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // SDL's own log, with such lines as the one that names an audio driver for tests, is a library's chatter too.
    if (!isVerbose)
        SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);
    const bool isStarted = [&] {
        const MutedLibraries muted(isVerbose);
        return SDL_Init(SDL_INIT_VIDEO) == 0;
    }();
    if (!isStarted)
        fail("no display to open a window on");
    // SDL falls back on drivers that show nothing, where the game would run for ever, unseen.
    const std::string driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !SDL_getenv("SDL_VIDEODRIVER")) {
        SDL_Quit();
        throw std::runtime_error("no display to open a window on: neither X11 nor Wayland answers");
    }
}

Window::Window(platform::ScreenSize size, bool isFullScreen, bool isVerbose) : _video(isVerbose) {
    const MutedLibraries muted(isVerbose);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    size = fitToDesktop(size);
    if (SDL_DisplayMode desktop{}; isFullScreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0)
        size = {desktop.w, desktop.h};
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (isFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    _window.reset(SDL_CreateWindow("Halt Murkon", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                   size.height, flags));
    if (!_window)
        fail("can't open a window");
    SDL_SetWindowMinimumSize(_window.get(), 120, 120);
    // SDL starts out taking text, and an input method would then swallow Escape.
    SDL_StopTextInput();

    _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context)
        fail("can't draw with OpenGL ES 2");
    SDL_GL_SetSwapInterval(1);

    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(_window.get(), &width, &height);
    _stageSize = stageSizeFor(width, height);
}

engine::Viewport Window::viewport() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(_window.get(), &width, &height);
    return {stageArea(), width, height};
}

engine::Viewport Window::pointerViewport() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(_window.get(), &width, &height);
    return {stageArea(), width, height};
}

} // namespace host
