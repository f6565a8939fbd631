#pragma once

#include "host/desktop/Limiter.h"
#include "platform/Audio.h"
#include "platform/Files.h"

#include <future>
#include <map>
#include <memory>
#include <vector>

struct Mix_Chunk;

namespace host {

/// Sound through SDL_mixer. There is always a free channel, so no sound ever takes the place of another.
class MixerAudio final : public platform::Audio {
public:
    /// Throws std::runtime_error if there is no sound device.
    explicit MixerAudio(platform::Files& files);
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;
    ~MixerAudio() override;

    platform::SoundId load(const std::string& path) override;
    bool isReady(platform::SoundId sound) override;
    void unload(platform::SoundId sound) override { _sounds.erase(sound); }

    platform::ChannelId play(platform::SoundId sound, int times, double volume) override;
    void setVolume(platform::ChannelId channel, double volume) override;
    void stop(platform::ChannelId channel) override;
    void stopAll() override;

private:
    using Chunk = std::shared_ptr<Mix_Chunk>;

    struct Sound {
        /// A tune takes several frames to decode.
        std::future<Chunk> decoding;
        Chunk chunk;
    };

    int freeVoice();
    /// The mixer's channel on which `channel` was started, unless another has been since; else -1.
    int voiceOf(platform::ChannelId channel) const;

    platform::Files& _files;
    Limiter _limiter;
    std::map<platform::SoundId, Sound> _sounds;
    std::vector<platform::ChannelId> _voices;
    platform::SoundId _lastSound = 0;
    platform::ChannelId _lastChannel = 0;
};

} // namespace host
