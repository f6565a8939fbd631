/*
 * Makes an OpenGL ES 2 context that draws into an EGL pbuffer. The constructor finds a display,
 * picks a configuration, creates surface and context and makes them current; the destructor undoes
 * all but the display.
 */
#include "host/drive/OffscreenSurface.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <array>
#include <stdexcept>

namespace host {
namespace {

/// Starting the driver is slow, so it stays for the rest of the process.
EGLDisplay openDisplay() {
    // Mesa's surfaceless platform is tried first, as it needs no window system. Where it is
    // lacking, eglInitialize fails and the default display gets its turn.
    for (EGLDisplay display : {eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr),
                               eglGetDisplay(EGL_DEFAULT_DISPLAY)}) {
        if (eglInitialize(display, nullptr, nullptr))
            return display;
    }
    throw std::runtime_error("can't draw: there is no EGL driver (Debian has libegl-mesa0 and libgl1-mesa-dri)");
}

} // namespace

OffscreenSurface::OffscreenSurface(int width, int height) : _display(openDisplay()) {
    // EGL reads names and values in pairs up to EGL_NONE, so each list must end with it.
    const std::array wanted{EGL_SURFACE_TYPE,
                            EGL_PBUFFER_BIT,
                            EGL_RENDERABLE_TYPE,
                            EGL_OPENGL_ES2_BIT,
                            EGL_BUFFER_SIZE,
                            32,
                            EGL_ALPHA_SIZE,
                            8,
                            EGL_NONE};
    const std::array size{EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    const std::array version{EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint found = 0;
    if (eglChooseConfig(_display, wanted.data(), &config, 1, &found) && found == 1) {
        _surface = eglCreatePbufferSurface(_display, config, size.data());
        _context = eglCreateContext(_display, config, EGL_NO_CONTEXT, version.data());
    }
    // If no configuration was found, both handles are still null and end up here too. The
    // destructor doesn't run when a constructor throws, so this branch cleans up itself.
    if (!_surface || !_context || !eglMakeCurrent(_display, _surface, _surface, _context)) {
        eglDestroyContext(_display, _context);
        eglDestroySurface(_display, _surface);
        throw std::runtime_error("can't draw: the EGL driver gives no OpenGL ES 2 surface of this size");
    }
}

OffscreenSurface::~OffscreenSurface() {
    // EGL puts off destroying what is still current, so the context is released first.
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(_display, _context);
    eglDestroySurface(_display, _surface);
}

} // namespace host
