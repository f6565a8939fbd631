#pragma once

#include "platform/Adverts.h"
#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Network.h"
#include "platform/Rasterizer.h"
#include "platform/Storage.h"

#include <cstdint>
#include <string>

namespace platform {

struct Settings {
    std::uint64_t seed = 0;
    std::string rankingEndpoint;
    /// Asked before most ranking calls, to learn whether the network is there.
    std::string probeAddress;
    /// Empty if the game has no page.
    std::string socialPageAddress;
    std::string bannerAdUnit;
    std::string interstitialAdUnit;
};

/// Everything that a host gives the application. It must outlive the application.
struct Platform {
    Device& device;
    Files& files;
    Rasterizer& rasterizer;
    Audio& audio;
    Storage& storage;
    Network& network;
    Adverts& adverts;
    Settings settings;
};

} // namespace platform
