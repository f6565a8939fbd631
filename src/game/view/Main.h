#pragma once

#include "game/business/Services.h"
#include "game/control/AppController.h"
#include "game/model/AssetsModel.h"
#include "game/model/GameModelLocator.h"
#include "game/model/ModelLocator.h"
#include "game/model/SharedObjectModel.h"
#include "game/view/component/mission/AMission.h"

namespace game {

/// The application, as a host sees it. It owns the models, the pools and the schedulers: dropping it drops a whole
/// game. An engine::Runtime must outlive it.
class Main final : public Object {
public:
    Main() = default;
    ~Main() override;

    /// Starts the game. Throws platform::AssetError.
    void init();
    void onBackKey();
    void onActivate();
    void onDeactivate() { suspend(); }

    void exit();
    /// The banner.
    void showAd() { setBannerVisible(true); }
    void hideAd() { setBannerVisible(false); }
    /// Shows the interstitial if one is ready, and otherwise asks for one.
    void offerInterstitial();

private:
    void startAdverts();
    void onAdvertEvent(platform::AdvertEvent event, const std::string& reason);
    void requestInterstitial();
    void setBannerVisible(bool visible);
    void suspend();

    Runtime& _runtime = Runtime::current();
    platform::Adverts& _adverts = _runtime.platform().adverts;
    ModelLocator _model;
    GameModelLocator _gameModel;
    SharedObjectModel _sharedObjectModel;
    AMission::Schedulers _schedulers;
    AssetsModel _assetsModel;
    AppController _controller;
    Services _services;
};

} // namespace game
