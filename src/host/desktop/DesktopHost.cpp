#include "host/desktop/DesktopHost.h"

#include "host/desktop/Input.h"
#include "host/desktop/MixerAudio.h"
#include "host/native/Folders.h"
#include "host/native/SilentAudio.h"

#include <malloc.h>
#include <thread>

namespace host {
namespace {

std::unique_ptr<Loudspeaker> openAudio(platform::Files& files, platform::Device& device, bool isVerbose) {
    try {
        return std::make_unique<MixerAudio>(files, isVerbose);
    } catch (const std::runtime_error& error) {
        device.warn(std::string("playing without sound: ") + error.what());
        return std::make_unique<SilentAudio>();
    }
}

} // namespace

DesktopHost::DesktopHost(DesktopOptions options)
    : _files(options.assetFolder.empty() ? findAssetFolder() : options.assetFolder),
      _window(options.windowSize, options.isFullScreen, options.isVerbose), _device(_window, options),
      _audio(openAudio(_files, _device, options.isVerbose)), _storage(options.dataFolder, _device.warner()),
      _network(options.dataFolder, options.settings, _device.warner()),
      _shell({_device, _files, _rasterizer, *_audio, _storage, _network, &_pixelThreads}, options.settings) {}

DesktopHost::AllocatorSettings::AllocatorSettings() {
    // Left to itself the allocator learns to keep picture-sized blocks, and never gives a mission's memory back.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    // Each thread would have a heap of its own, and the threads that make pixels would leave theirs full of holes.
    mallopt(M_ARENA_MAX, 2);
}

void DesktopHost::run() {
    draw();
    while (!_device.hasExited()) {
        SDL_Event event;
        if (!_shell.isActive()) {
            _clock.pause();
            // A reply that is on its way, such as the one that confirms a score, is still taken.
            if (_network.isIdle() ? SDL_WaitEvent(&event) : SDL_WaitEventTimeout(&event, 50))
                handle(event);
            _network.poll();
        }
        while (SDL_PollEvent(&event))
            handle(event);
        if (_shell.isActive())
            advance();
    }
}

void DesktopHost::handle(const SDL_Event& event) {
    forwardInput(event, _window.pointerViewport(), _shell);
    if (event.type == SDL_QUIT)
        _device.exit();
    // No frames come while the game is inactive, yet the window must show its pause menu, at any size.
    if (event.type == SDL_WINDOWEVENT && !_shell.isActive()) {
        const auto change = event.window.event;
        if (change == SDL_WINDOWEVENT_FOCUS_LOST || change == SDL_WINDOWEVENT_EXPOSED ||
            change == SDL_WINDOWEVENT_SIZE_CHANGED)
            draw();
    }
}

void DesktopHost::advance() {
    _shell.uploadSheets(_renderer);
    const int steps = _clock.stepsDue(std::chrono::steady_clock::now().time_since_epoch());
    if (steps == 0)
        return std::this_thread::sleep_for(_clock.untilNextStep());
    for (int i = 0; i < steps; ++i) {
        _network.poll();
        _shell.step();
    }
    draw();
}

void DesktopHost::draw() {
    const std::size_t sheetsBefore = _renderer.sheetCount();
    _shell.draw(_renderer, _window.viewport());
    _window.present();
    // A sheet that was not ready held the frame up, and the screen stood still meanwhile; the game does too, rather
    // than jump ahead.
    if (_renderer.sheetCount() > sheetsBefore)
        _clock.pause();
}

} // namespace host
