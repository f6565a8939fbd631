/*
 * Imitates an advert network by counting steps and putting plain panels on the overlay. The banner
 * and the interstitial each go from None through UnderWay to Ready, while one kind of page serves
 * both a tap on the banner and a shown interstitial. What happens is queued in _events, and step()
 * alone hands it to the listener, so no listener runs inside a request or a tap.
 */
#include "host/common/StandInAdverts.h"

#include "engine/display/Quad.h"
#include "host/common/Caption.h"
#include "host/common/StageSize.h"

namespace host {
namespace {

using platform::AdvertEvent;

// A load ends in the 30th step() after it was asked for.
constexpr int LOADING_STEPS = 30;
constexpr engine::Color PAPER = 0x2B2F3A;
constexpr engine::Color FAINT_INK = 0xAAB0BF;

} // namespace

void StandInAdverts::start(const std::string& bannerUnit, Listener listener) {
    _bannerUnit = bannerUnit;
    _listener = std::move(listener);
}

void StandInAdverts::showBanner() {
    if (!_isSupported || _bannerLoad != Load::None)
        return;
    // The state stays None, so a later call tries again and setBannerVisible() throws until then.
    if (_bannerUnit.empty())
        return _events.push_back({AdvertEvent::FailedToReceive, "no banner ad unit is set"});
    _bannerLoad = Load::UnderWay;
    _bannerSteps = LOADING_STEPS;
}

void StandInAdverts::setBannerVisible(bool visible) {
    if (_bannerLoad == Load::None)
        throw platform::AdvertError("there is no banner");
    // Kept even while the banner loads or a page hides it; buildBanner() and dismissPage() apply
    // it later.
    _isBannerWanted = visible;
    if (_banner)
        _banner->visible = visible && !_page;
}

void StandInAdverts::loadInterstitial(const std::string& unit) {
    if (!_isSupported || _interstitial != Load::None)
        return;
    if (unit.empty())
        return _events.push_back({AdvertEvent::FailedToReceive, "no interstitial ad unit is set"});
    _interstitial = Load::UnderWay;
    _interstitialSteps = LOADING_STEPS;
}

void StandInAdverts::showInterstitial() {
    if (_interstitial != Load::Ready || _page)
        return;
    // An interstitial is good for one showing; the next has to be loaded first.
    _interstitial = Load::None;
    showPage();
}

void StandInAdverts::step() {
    if (_bannerLoad == Load::UnderWay && --_bannerSteps == 0) {
        _bannerLoad = Load::Ready;
        buildBanner();
        _events.push_back({AdvertEvent::Received});
    }
    if (_interstitial == Load::UnderWay && --_interstitialSteps == 0) {
        _interstitial = Load::Ready;
        _events.push_back({AdvertEvent::Received});
    }
    // The queue is emptied before the listener runs. An event that the listener causes goes into
    // the fresh queue and waits for the next step, rather than upsetting this loop.
    for (const Event& event : std::exchange(_events, {})) {
        if (_listener)
            _listener(event.kind, event.reason);
    }
}

void StandInAdverts::dismissPage() {
    if (!_page)
        return;
    // _page is not reset by hand: the handle is relied on to read as empty once its sprite is
    // disposed of.
    _page->dispose();
    if (_banner)
        _banner->visible = _isBannerWanted;
    _events.push_back({AdvertEvent::ScreenDismissed});
}

void StandInAdverts::noteLeaving() {
    if (_page)
        _events.push_back({AdvertEvent::LeaveApplication});
}

void StandInAdverts::buildBanner() {
    const engine::Rect& area = _overlay.area();
    // On a stage of 1136 by 640 a unit is 1, so the banner starts at x = 368 and y = 596.
    const double width = 400 * unit(), height = 44 * unit();
    const auto banner =
        addPanel({(area.width - width) / 2, area.height - height, width, height}, [this] { showPage(); });
    addCaption(*banner, {0, 0, width, height}, "Advert", 28 * unit(), FAINT_INK);
    // The load can end while an interstitial's page is up.
    banner->visible = _isBannerWanted && !_page;
    _banner = banner;
}

void StandInAdverts::showPage() {
    const engine::Rect& area = _overlay.area();
    const auto page = addPanel(area, [this] { dismissPage(); });
    const double middle = area.height / 2;
    // The two boxes meet: on a stage 640 high they span 190 to 350 and 350 to 410.
    addCaption(*page, {0, middle - 130 * unit(), area.width, 160 * unit()}, "Advert", 96 * unit(), engine::WHITE);
    addCaption(*page, {0, middle + 30 * unit(), area.width, 60 * unit()}, "Tap to close", 36 * unit(), FAINT_INK);
    _page = page;
    if (_banner)
        _banner->visible = false;
    _events.push_back({AdvertEvent::ScreenPresented});
}

// The panel's children are placed relative to its corner, and the paper goes in first, to lie
// under the captions. The callbacks hold the adverts' address, so a panel must not outlive them.
engine::Ref<engine::Sprite> StandInAdverts::addPanel(const engine::Rect& box, std::function<void()> onTap) {
    auto panel = _overlay.addChild(engine::make<engine::Sprite>());
    panel->moveTo({box.x, box.y});
    panel->addChild(engine::make<engine::Quad>(box.width, box.height, PAPER));
    panel->onTouch = {panel.get(), [onTap = std::move(onTap)](const engine::Touch& touch) {
                          if (touch.phase == engine::TouchPhase::Ended)
                              onTap();
                      }};
    return panel;
}

double StandInAdverts::unit() const {
    return _overlay.area().width / DESIGN_SIZE.width;
}

} // namespace host
