#pragma once

#include "host/common/Loudspeaker.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace host {

/// Plays nothing, and decodes nothing either.
class SilentAudio final : public Loudspeaker {
public:
    /// `onPlay` hears the name of each sound that is started.
    explicit SilentAudio(std::function<void(const std::string&)> onPlay = {}) : _onPlay(std::move(onPlay)) {}

    platform::SoundId load(const std::string& path) override {
        _names.push_back(std::filesystem::path(path).stem());
        return static_cast<platform::SoundId>(_names.size() - 1);
    }
    bool isReady(platform::SoundId /*sound*/) override { return true; }
    void unload(platform::SoundId /*sound*/) override {}

    platform::ChannelId play(platform::SoundId sound, int /*times*/, double /*volume*/) override {
        if (_onPlay)
            _onPlay(_names.at(sound));
        return ++_lastChannel;
    }
    void setVolume(platform::ChannelId /*channel*/, double /*volume*/) override {}
    void stop(platform::ChannelId /*channel*/) override {}
    void stopAll() override {}
    bool isVoicePlaying() override { return false; }
    void setBackgroundVolume(double /*volume*/) override {}

private:
    std::function<void(const std::string&)> _onPlay;
    std::vector<std::string> _names;
    platform::ChannelId _lastChannel = 0;
};

} // namespace host
