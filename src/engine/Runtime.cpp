/*
 * Builds the services that an application shares, makes them reachable through one current
 * instance, and passes the host's steps and input on to them. Between stop and the next start,
 * steps and input are dropped rather than kept for later.
 */
#include "engine/Runtime.h"

#include "engine/text/BitmapFont.h"
#include "engine/vector/VectorLibrary.h"

namespace engine {
namespace {

Runtime* currentRuntime = nullptr;

} // namespace

Runtime::Runtime(platform::Platform& platform)
    : _platform(platform), _random(platform.settings.seed), _fonts(std::make_unique<FontRegistry>()),
      _symbols(std::make_unique<VectorLibrary>(platform.files)),
      _stage(make<Stage>(platform.device.screenSize().width, platform.device.screenSize().height)), _touches(*_stage) {
    assert(!currentRuntime);
    // Set only once the members exist, so none of their constructors may call current().
    currentRuntime = this;
}

Runtime::~Runtime() {
    _stage->removeChildren();
    _juggler->purge();
    _steadyJuggler->purge();
    // Cleared last, so that whatever the stage and the jugglers let go of can still reach the
    // runtime.
    currentRuntime = nullptr;
}

Runtime& Runtime::current() {
    assert(currentRuntime);
    return *currentRuntime;
}

void Runtime::stop() {
    _isStarted = false;
    // The releases of these fingers would come while nobody listens.
    _touches.cancelAll();
}

void Runtime::step() {
    if (!_isStarted)
        return;
    // The steady juggler goes first, so a load that ends in this step has reported before the root
    // juggler runs.
    _steadyJuggler->advanceTime();
    _juggler->advanceTime();
}

void Runtime::touch(const platform::TouchInput& input) {
    if (_isStarted)
        _touches.process(input);
}

void Runtime::wheel(Point position, double notches) {
    if (_isStarted)
        _touches.wheel(position, notches);
}

void Runtime::editText(const platform::TextEdit& edit) {
    if (_isStarted)
        onTextEdit(edit);
}

void Runtime::reportMissing(const std::string& name) {
    // The set takes a name once, so repeated requests for it warn only the first time.
    if (_missing.insert(name).second)
        _platform.device.warn("missing asset: " + name);
}

} // namespace engine
