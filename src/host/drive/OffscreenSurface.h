#pragma once

namespace host {

/// An OpenGL ES context on pixels in memory, current for as long as it lives. It needs no display.
class OffscreenSurface {
public:
    /// Throws std::runtime_error.
    OffscreenSurface(int width, int height);
    OffscreenSurface(const OffscreenSurface&) = delete;
    OffscreenSurface& operator=(const OffscreenSurface&) = delete;
    ~OffscreenSurface();

private:
    void* _display = nullptr;
    void* _surface = nullptr;
    void* _context = nullptr;
};

} // namespace host
