#pragma once

#include "host/common/Shell.h"
#include "host/common/StageSize.h"
#include "host/drive/Look.h"

#include <filesystem>
#include <memory>

namespace host {

struct ScriptOptions {
    std::uint64_t seed = 1;
    /// The screen's. The stage is the largest of the shapes that the game is laid out for that fits in it, as on a
    /// phone or in a window, and the rest is bars.
    platform::ScreenSize size = DESIGN_SIZE;
    /// For the local store and the embedded ranking; empty for a temporary folder.
    std::filesystem::path dataFolder;
    std::string language = "en-US";
    /// Empty for the embedded service.
    std::string rankingEndpoint;
    bool adverts = false;
    std::string socialPageAddress;
    /// Empty for the one that belongs to the program.
    std::filesystem::path assetFolder;
    bool isVerbose = false;
};

/// The real game on a host whose clock, fingers and loudspeaker are the caller. The same options and calls give the
/// same game, as long as the ranking is the embedded one. Only one can exist at a time.
class ScriptedHost {
public:
    explicit ScriptedHost(const ScriptOptions& options = {});
    ScriptedHost(const ScriptedHost&) = delete;
    ScriptedHost& operator=(const ScriptedHost&) = delete;
    ~ScriptedHost();

    void step(std::int64_t count = 1);
    void down(int finger, engine::Point at) { touch(finger, platform::TouchPhase::Began, at); }
    void move(int finger, engine::Point to) { touch(finger, platform::TouchPhase::Moved, to); }
    void up(int finger, engine::Point at) { touch(finger, platform::TouchPhase::Ended, at); }
    /// The system takes the touch away.
    void cancel(int finger, engine::Point at) { touch(finger, platform::TouchPhase::Cancelled, at); }
    /// Types into the input that has the focus. False if none has.
    bool text(const std::string& typed);
    void back() { shell().back(); }
    void deactivate() { shell().setActive(false); }
    void activate() { shell().setActive(true); }

    Look look();
    /// The first shot sets the graphics driver up, and rasterises whatever is on the screen.
    platform::Bitmap shot();
    /// As a PNG file. Throws std::runtime_error.
    void shot(const std::filesystem::path& file);

    /// For what the calls above don't reach: the wheel, other edits, the stage, the quads of a frame.
    Shell& shell();
    /// The web addresses that the game has asked to open, and its warnings, which also go to standard error.
    const std::vector<std::string>& openedAddresses() const;
    const std::vector<std::string>& warnings() const;
    /// No request is waiting for its reply.
    bool isNetworkIdle() const;
    /// Fingers, boxes and shots are in its pixels.
    platform::ScreenSize stageSize() const;

private:
    struct Parts;

    void touch(int finger, platform::TouchPhase phase, engine::Point at) { shell().touch({finger, phase, at.x, at.y}); }

    std::unique_ptr<Parts> _parts;
};

} // namespace host
