#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace platform {

enum class AdvertEvent { Received, FailedToReceive, ScreenPresented, ScreenDismissed, LeaveApplication };

class AdvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Adverts {
public:
    /// Runs between steps, never inside a call to this interface. Only a failure comes with a reason.
    using Listener = std::function<void(AdvertEvent event, const std::string& reason)>;

    virtual ~Adverts() = default;

    virtual bool isSupported() const = 0;
    virtual void start(const std::string& bannerUnit, Listener listener) = 0;
    /// Shows the banner at the bottom centre.
    virtual void showBanner() = 0;
    /// Throws AdvertError when there is no banner.
    virtual void setBannerVisible(bool visible) = 0;
    virtual void loadInterstitial(const std::string& unit) = 0;
    virtual bool isInterstitialReady() const = 0;
    virtual void showInterstitial() = 0;
};

} // namespace platform
