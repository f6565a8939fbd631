#pragma once

#include "platform/Audio.h"

namespace engine {

/// A sound that was started. Dropping the channel lets it play on; an empty or finished one ignores every call.
class SoundChannel {
public:
    SoundChannel() = default;
    SoundChannel(platform::Audio& audio, platform::ChannelId id) : _audio(&audio), _id(id) {}

    void stop() const {
        if (*this)
            _audio->stop(_id);
    }
    void setVolume(double volume) const {
        if (*this)
            _audio->setVolume(_id, volume);
    }
    explicit operator bool() const { return _id != 0; }

private:
    platform::Audio* _audio = nullptr;
    platform::ChannelId _id = 0;
};

} // namespace engine
