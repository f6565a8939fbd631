#pragma once

#include "host/common/Shell.h"
#include "host/common/StepClock.h"
#include "host/desktop/DesktopDevice.h"
#include "host/native/DiskFiles.h"
#include "host/native/FileStorage.h"
#include "host/native/PixelThreads.h"
#include "host/native/RsvgRasterizer.h"
#include "host/network/NativeNetwork.h"

namespace host {

/// The game in a window. Throws an exception whose message is for the user when it can't go on.
class DesktopHost {
public:
    explicit DesktopHost(DesktopOptions options);

    /// Until the game exits or the window is closed.
    void run();

    // The parts of run(), for a benchmark that brings its own loop.
    Shell& shell() { return _shell; }
    /// Runs the steps that are due and draws, or else waits for the next step.
    void advance();
    void draw();

private:
    /// Tells the allocator how to use memory before any thread, the graphics driver's included, asks it for some.
    struct AllocatorSettings {
        AllocatorSettings();
    };

    void handle(const SDL_Event& event);

    AllocatorSettings _allocatorSettings;
    DiskFiles _files;
    RsvgRasterizer _rasterizer{_files};
    Window _window;
    DesktopDevice _device;
    engine::Renderer _renderer;
    std::unique_ptr<Loudspeaker> _audio;
    FileStorage _storage;
    NativeNetwork _network;
    PixelThreads _pixelThreads;
    Shell _shell;
    StepClock _clock;
};

} // namespace host
