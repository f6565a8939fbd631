#pragma once

#include "engine/display/Stage.h"
#include "platform/Adverts.h"

#include <optional>
#include <vector>

namespace host {

/// Behaves as an advert network does, and advertises nothing: a plain banner, and a plain page that a touch or the
/// back key dismisses. They stand on the host's overlay, because the game's own layer stops while the page shows.
class StandInAdverts final : public platform::Adverts {
public:
    StandInAdverts(engine::Stage& overlay, bool isSupported) : _overlay(overlay), _isSupported(isSupported) {}

    bool isSupported() const override { return _isSupported; }
    void start(const std::string& bannerUnit, Listener listener) override;
    void showBanner() override;
    void setBannerVisible(bool visible) override;
    void loadInterstitial(const std::string& unit) override;
    bool isInterstitialReady() const override { return _interstitial == Load::Ready; }
    void showInterstitial() override;

    /// Goes on with the loads, and delivers the events that are due.
    void step();
    bool isPageShown() const { return bool(_page); }
    void dismissPage();
    /// The user has gone to another application.
    void noteLeaving();

private:
    enum class Load { None, UnderWay, Ready };

    struct Event {
        platform::AdvertEvent kind;
        std::string reason;
    };

    void buildBanner();
    void showPage();
    engine::Ref<engine::Sprite> addPanel(const engine::Rect& box, std::function<void()> onTap);
    double unit() const;

    engine::Stage& _overlay;
    bool _isSupported;
    Listener _listener;
    std::vector<Event> _events;
    std::string _bannerUnit;
    Load _bannerLoad = Load::None;
    Load _interstitial = Load::None;
    int _bannerSteps = 0;
    int _interstitialSteps = 0;
    bool _isBannerWanted = true;
    engine::Handle<engine::Sprite> _banner;
    engine::Handle<engine::Sprite> _page;
};

} // namespace host
