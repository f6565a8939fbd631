#pragma once

#include "engine/Runtime.h"
#include "engine/render/Renderer.h"
#include "host/common/HostDevice.h"
#include "host/common/Loudspeaker.h"
#include "host/common/SheetMaker.h"
#include "host/common/StandInAdverts.h"
#include "host/common/Toast.h"

namespace game {
class Main;
}

namespace host {

/// The parts that differ from host to host. They must outlive the shell.
struct Services {
    HostDevice& device;
    platform::Files& files;
    platform::Rasterizer& rasterizer;
    Loudspeaker& audio;
    platform::Storage& storage;
    platform::Network& network;
    /// Where sheets' pixels are made ahead of their first frame; without any, they are made between frames.
    PixelWorkers* pixelWorkers = nullptr;
    /// A host that draws only now and then, as a script does, has each sheet made when it is first drawn.
    bool makesSheetsAhead = true;
    /// Without workers, a rasterizer that stops once a frame's budget is spent, and goes on from there in the next
    /// frame, draws a sheet across frames: as much aside from them as the workers would.
    bool drawsInSlices = false;
    /// Without workers, a rasterizer that decodes picture files while the frames go on, and says that one is not ready
    /// until then, has them as much aside from the frames as the workers would.
    bool decodesPicturesAside = false;
    /// Whether the GPU has back at once what a sheet that is let go held.
    bool freesLetGo = true;
};

/// One running game, with the toast and the adverts over it. A host feeds it time and input, and has it drawn.
///
/// Any call may throw AssetError. After the game has asked to exit, nothing reaches it any more.
class Shell {
public:
    Shell(const Services& services, const platform::Settings& settings);
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;
    ~Shell();

    void step();
    void touch(const platform::TouchInput& input);
    void wheel(engine::Point position, double notches);
    void editText(const platform::TextEdit& edit);
    void back();
    /// Whether the game is in the foreground, as it is at first.
    void setActive(bool isActive);
    bool isActive() const { return _isActive; }

    /// Everything on the screen, back to front; it holds until the next call on the shell.
    const std::vector<engine::DrawQuad>& picture();
    void draw(engine::Renderer& renderer, const engine::Viewport& viewport);
    /// Brings some of the sheets that are not on the screen yet to the GPU, so that none holds up the frame in which it
    /// first shows. Called once a frame is out, it lets a loading screen be seen before the work that it covers, and
    /// spends about `budget` on them. A sheet whose drawings are not ready waits for a later call.
    void uploadSheets(engine::Renderer& renderer, SheetMaker::Clock::duration budget = SHEET_BUDGET);

    /// Leaves a frame of 60 Hz more than half of its time for the step and the drawing.
    static constexpr SheetMaker::Clock::duration SHEET_BUDGET = std::chrono::milliseconds(6);

    engine::Runtime& runtime() { return _runtime; }
    const engine::Stage& overlay() const { return *_overlay; }

private:
    bool isRunning() const { return !_device.hasExited(); }
    void wakeGameIfDue();

    HostDevice& _device;
    Loudspeaker& _loudspeaker;
    Ducking _ducking;
    engine::Ref<engine::Stage> _overlay;
    engine::TouchProcessor _overlayTouches{*_overlay};
    Toast _toast{*_overlay};
    StandInAdverts _adverts;
    platform::Platform _platform;
    engine::Runtime _runtime{_platform};
    SheetMaker _sheetMaker;
    engine::Ref<game::Main> _main;
    std::vector<engine::DrawQuad> _picture;
    bool _isActive = true;
    /// The game has been told to stop, by a deactivation or by an advert's page, and awaits an activation.
    bool _isGameAsleep = false;
};

} // namespace host
