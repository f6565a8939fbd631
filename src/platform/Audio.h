#pragma once

#include <string>

namespace platform {

using SoundId = int;
/// Never reused, so stopping a channel that has ended harms no other. 0 is no channel.
using ChannelId = unsigned;

class Audio {
public:
    virtual ~Audio() = default;

    /// Starts decoding a packaged file. This or isReady() throws AssetError for a damaged one.
    virtual SoundId load(const std::string& path) = 0;
    virtual bool isReady(SoundId sound) = 0;
    /// Also stops the sound wherever it plays.
    virtual void unload(SoundId sound) = 0;

    /// Plays the sound `times` times in a row, at a volume from 0 to 1.
    virtual ChannelId play(SoundId sound, int times, double volume) = 0;
    virtual void setVolume(ChannelId channel, double volume) = 0;
    virtual void stop(ChannelId channel) = 0;
    virtual void stopAll() = 0;
};

} // namespace platform
