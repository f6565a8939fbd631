#pragma once

#include "engine/assets/SheetQueue.h"
#include "engine/core/Random.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchProcessor.h"
#include "engine/time/Juggler.h"
#include "engine/ui/Theme.h"
#include "platform/Platform.h"

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace engine {

class FontRegistry;
class VectorLibrary;

/// The layer that an application runs on: its stage, its schedulers, its dice and its way to the host.
///
/// The host makes one before the application and drops it afterwards. Only one exists at a time.
class Runtime {
public:
    explicit Runtime(platform::Platform& platform);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static Runtime& current();

    platform::Platform& platform() const { return _platform; }
    Stage& stage() const { return *_stage; }
    /// The root scheduler, which the application purges as it likes.
    Juggler& juggler() const { return *_juggler; }
    /// Runs beside the root scheduler and is never purged: for loads, controls and whatever must outlast a screen.
    Juggler& steadyJuggler() const { return *_steadyJuggler; }
    Random& random() { return _random; }
    FontRegistry& fonts() const { return *_fonts; }
    VectorLibrary& symbols() const { return *_symbols; }

    /// While stopped, nothing advances, no input is taken and the host need not draw.
    void start() { _isStarted = true; }
    void stop();
    bool isStarted() const { return _isStarted; }

    // What the host calls.
    void step();
    void touch(const platform::TouchInput& input);
    void wheel(Point position, double notches);
    void editText(const platform::TextEdit& edit);
    /// The sheets that the host is to make ahead of their first frame.
    SheetQueue& sheets() { return _sheets; }

    /// The look of the controls that are made from now on.
    Theme theme;
    /// Set by the text input that has the focus.
    Callback<const platform::TextEdit&> onTextEdit;

    /// Notes a sound or texture that was asked for and not found.
    void reportMissing(const std::string& name);
    const std::set<std::string>& missing() const { return _missing; }

private:
    platform::Platform& _platform;
    Random _random;
    std::set<std::string> _missing;
    SheetQueue _sheets;
    std::unique_ptr<FontRegistry> _fonts;
    std::unique_ptr<VectorLibrary> _symbols;
    Ref<Juggler> _juggler = make<Juggler>();
    Ref<Juggler> _steadyJuggler = make<Juggler>();
    Ref<Stage> _stage;
    TouchProcessor _touches;
    bool _isStarted = false;
};

} // namespace engine
