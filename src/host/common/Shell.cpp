/*
 * Runs the game together with an overlay stage of its own, which carries the toast and the adverts
 * and is drawn last. Time, touches and focus changes come in from the host and are shared out
 * between the two sides. The game sleeps while the application is inactive or an advert's page
 * shows, and _isGameAsleep remembers that until both are over.
 */
#include "host/common/Shell.h"

#include "game/view/Main.h"

namespace host {

Shell::Shell(const Services& services, const platform::Settings& settings)
    : _device(services.device), _loudspeaker(services.audio),
      _overlay(engine::make<engine::Stage>(_device.screenSize().width, _device.screenSize().height)),
      _adverts(*_overlay, !settings.bannerAdUnit.empty() || !settings.interstitialAdUnit.empty()),
      _platform{_device,  services.files, services.rasterizer, services.audio, services.storage, services.network,
                _adverts, settings},
      _sheetMaker(_runtime.sheets(), services.pixelWorkers) {
    if (services.makesSheetsAhead)
        _runtime.sheets().open({.drawings = services.pixelWorkers != nullptr || services.drawsInSlices,
                                .pictures = services.pixelWorkers != nullptr || services.decodesPicturesAside,
                                .freesLetGo = services.freesLetGo});
    _main = engine::make<game::Main>();
    _main->init();
    _device.onToast = [this](const std::string& text) { _toast.show(text); };
}

Shell::~Shell() {
    // The device outlives the shell, and its callback holds this shell's address.
    _device.onToast = {};
    // The advert panels hold callbacks into _adverts, which is destroyed before the overlay.
    _overlay->removeChildren();
}

void Shell::step() {
    if (!isRunning() || !_isActive)
        return;
    _adverts.step();
    // A page can open in a touch between steps or in an advert listener, so the sleep is noted
    // here. Once the page is gone, the adverts' step delivers its dismissal before the game is
    // woken.
    _isGameAsleep = _isGameAsleep || _adverts.isPageShown();
    wakeGameIfDue();
    _toast.step();
    _runtime.step();
    // Comes after the runtime, so that a voice started in this step already counts.
    _loudspeaker.setBackgroundVolume(_ducking.step(_loudspeaker.isVoicePlaying()));
}

void Shell::touch(const platform::TouchInput& input) {
    if (!isRunning() || !_isActive)
        return;
    const engine::Point position{input.x, input.y};
    const bool begins = input.phase == platform::TouchPhase::Began;
    if (begins && !_overlay->area().contains(position))
        return;
    // Each side ignores the rest of a touch whose beginning it didn't get.
    const bool isOnOverlay = _overlay->hitTest(position) != nullptr;
    // A finger that goes down on the banner reaches only the overlay, but its later phases go to
    // both sides.
    if (!begins || !isOnOverlay)
        _runtime.touch(input);
    if (!begins || isOnOverlay)
        _overlayTouches.process(input);
}

void Shell::wheel(engine::Point position, double notches) {
    if (isRunning())
        _runtime.wheel(position, notches);
}

void Shell::editText(const platform::TextEdit& edit) {
    if (isRunning())
        _runtime.editText(edit);
}

void Shell::back() {
    if (!isRunning())
        return;
    if (_adverts.isPageShown())
        _adverts.dismissPage();
    else
        _main->onBackKey();
}

void Shell::setActive(bool isActive) {
    if (!isRunning() || isActive == _isActive)
        return;
    _isActive = isActive;
    if (isActive)
        return wakeGameIfDue();
    // While inactive, touch() drops even the end of a touch, so those under way are ended here.
    _overlayTouches.cancelAll();
    _adverts.noteLeaving();
    _isGameAsleep = true;
    _main->onDeactivate();
}

// Clears the flag before the call, so that one sleep gives one activation.
void Shell::wakeGameIfDue() {
    if (_isGameAsleep && _isActive && !_adverts.isPageShown()) {
        _isGameAsleep = false;
        _main->onActivate();
    }
}

const std::vector<engine::DrawQuad>& Shell::picture() {
    _picture.clear();
    _runtime.stage().collect(_picture);
    _overlay->collect(_picture);
    return _picture;
}

void Shell::draw(engine::Renderer& renderer, const engine::Viewport& viewport) {
    renderer.draw(picture(), _runtime.stage().color, viewport);
}

void Shell::uploadSheets(engine::Renderer& renderer, SheetMaker::Clock::duration budget) {
    _sheetMaker.work(renderer, budget);
}

} // namespace host
