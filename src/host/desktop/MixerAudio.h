#pragma once

#include "host/common/Loudspeaker.h"
#include "host/desktop/Limiter.h"
#include "platform/Files.h"

#include <SDL_mixer.h>

#include <future>
#include <map>
#include <memory>
#include <vector>

namespace host {

/// Sound through SDL_mixer. There is always a free channel, so no effect or voice ever takes the place of another.
///
/// A tune would take ten megabytes decoded, so it is decoded as it plays. Only one tune plays at a time.
class MixerAudio final : public Loudspeaker {
public:
    /// Throws std::runtime_error if there is no sound device. The sound system's libraries go unheard on standard error
    /// unless `isVerbose`.
    MixerAudio(platform::Files& files, bool isVerbose);
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;
    ~MixerAudio() override;

    platform::SoundId load(const std::string& path) override;
    bool isReady(platform::SoundId id) override;
    void unload(platform::SoundId sound) override { _sounds.erase(sound); }

    platform::ChannelId play(platform::SoundId sound, int times, double volume) override;
    void setVolume(platform::ChannelId channel, double volume) override;
    void stop(platform::ChannelId channel) override;
    void stopAll() override;
    bool isVoicePlaying() override;
    void setBackgroundVolume(double volume) override;

private:
    using Chunk = std::shared_ptr<Mix_Chunk>;

    struct Sound {
        /// A long line takes several frames to decode.
        std::future<Chunk> decoding;
        Chunk chunk;
        /// In place of those two: the file, and the decoder that reads it.
        std::string tuneFile;
        std::shared_ptr<Mix_Music> tune;
        bool isVoice = false;
    };

    /// What plays on one of the mixer's channels.
    struct Track {
        platform::ChannelId channel = 0;
        double volume = 1;
        bool isVoice = false;
    };

    platform::ChannelId playTune(Mix_Music& tune, int times, double volume);
    /// Give the mixer the volume of the track on `voice`, or of the tune, with the background's share in it.
    void applyVolume(int voice);
    void applyTuneVolume();
    int freeVoice();
    /// The mixer's channel on which `channel` was started, unless another has been since; else -1.
    int voiceOf(platform::ChannelId channel) const;

    platform::Files& _files;
    Limiter _limiter;
    std::map<platform::SoundId, Sound> _sounds;
    /// By the mixer's channel.
    std::vector<Track> _tracks;
    platform::ChannelId _tuneChannel = 0;
    double _tuneVolume = 1;
    double _backgroundVolume = 1;
    platform::SoundId _lastSound = 0;
    platform::ChannelId _lastChannel = 0;
};

} // namespace host
