/*
 * Plays sounds through SDL_mixer in two ways: short ones are decoded whole on a thread and played
 * on mixer channels, long ones are streamed as the mixer's single piece of music. load() starts
 * the work, isReady() collects it, and play() does nothing until then. Everything enters the mix
 * at an eighth of its volume, and the limiter turns the sum up again at the end. Voices keep their
 * volume while setBackgroundVolume() turns the rest down.
 */
#include "host/desktop/MixerAudio.h"

#include "host/desktop/MutedLibraries.h"

#include <SDL.h>

namespace host {
namespace {

constexpr int RATE = 44100;
/// 12 ms: a shot has to sound as the finger lifts.
constexpr int BUFFER_FRAMES = 512;
/// In seconds. Every piece of music is longer than this, and everything else is shorter.
constexpr double SHORTEST_TUNE = 42;

// The mixer's full volume is 128, so 0.5 gives 64. The clamp also keeps out negative values, which
// the mixer takes as a question rather than a volume.
int toMixerVolume(double volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

std::span<std::int16_t> samplesOf(Uint8* bytes, std::size_t size) {
    return {reinterpret_cast<std::int16_t*>(bytes), size / sizeof(std::int16_t)};
}

// Doesn't copy the bytes, so they must stay in place for as long as the reader is used.
SDL_RWops* reader(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

// The mixer calls this on the audio thread with the finished mix.
void limit(void* limiter, Uint8* stream, int size) {
    static_cast<Limiter*>(limiter)->process(samplesOf(stream, size));
}

} // namespace

MixerAudio::MixerAudio(platform::Files& files, bool isVerbose) : _files(files) {
    const MutedLibraries muted(isVerbose);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw std::runtime_error(std::string("no sound system (") + SDL_GetError() + ")");
    // No changes to the format are allowed, since the limiter and samplesOf() count on 16-bit
    // stereo.
    if (Mix_OpenAudioDevice(RATE, AUDIO_S16SYS, 2, BUFFER_FRAMES, nullptr, 0) != 0) {
        const std::string reason = Mix_GetError();
        // The destructor doesn't run after a throw here, so the subsystem is closed by hand, once
        // the reason has been copied.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error("no sound device answers (" + reason + ")");
    }
    // Else the decoder would be set up by whichever threads come first.
    Mix_Init(MIX_INIT_OGG);
    Mix_SetPostMix(limit, &_limiter);
}

MixerAudio::~MixerAudio() {
    // Sounds have to be freed while the mixer is still open. Clearing them also waits for decoding
    // under way, as a future from std::async does when destroyed.
    _sounds.clear();
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

platform::SoundId MixerAudio::load(const std::string& path) {
    const auto decode = [path](const std::string& bytes) {
        // Else the mixer would speak of a null source.
        if (bytes.empty())
            throw platform::AssetError("the sound " + path + " is empty");
        Mix_Chunk* chunk = Mix_LoadWAV_RW(reader(bytes), 1);
        if (!chunk)
            throw platform::AssetError("the sound " + path + " is damaged: " + Mix_GetError());
        Limiter::makeHeadroom(samplesOf(chunk->abuf, chunk->alen));
        return Chunk(chunk, Mix_FreeChunk);
    };
    Sound& sound = _sounds[++_lastSound];
    sound.tuneFile = _files.read(path);
    sound.isVoice = isVoiceFile(sound.tuneFile);
    // Opened as music first, to learn the length. The bytes stay in the sound because music goes
    // on reading them while it plays.
    sound.tune.reset(Mix_LoadMUSType_RW(reader(sound.tuneFile), MUS_OGG, 1), Mix_FreeMusic);
    if (!sound.tune || Mix_MusicDuration(sound.tune.get()) < SHORTEST_TUNE) {
        // The music must let go of the bytes before they are moved to the decoding thread. A file
        // that can't be opened as music comes this way too, and its error appears in isReady().
        sound.tune.reset();
        sound.decoding = std::async(std::launch::async, decode, std::move(sound.tuneFile));
    }
    return _lastSound;
}

bool MixerAudio::isReady(platform::SoundId id) {
    const auto found = _sounds.find(id);
    if (found == _sounds.end())
        return false;
    Sound& sound = found->second;
    // Looks without waiting. get() empties the future, so this happens once for each sound, and it
    // throws here whatever the decoding threw.
    if (sound.decoding.valid() && sound.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        sound.chunk = sound.decoding.get();
    return sound.chunk || sound.tune;
}

platform::ChannelId MixerAudio::play(platform::SoundId sound, int times, double volume) {
    if (!isReady(sound))
        return 0;
    if (const auto& tune = _sounds[sound].tune)
        return playTune(*tune, times, volume);
    const int voice = freeVoice();
    // The channel stays 0 until the mixer has accepted the sound, and the voice's former channel
    // no longer finds it.
    _tracks[voice] = {0, volume, _sounds[sound].isVoice};
    applyVolume(voice);
    // The mixer counts repeats after the first playing: 3 times is 2, and 0 or less still plays
    // once.
    if (Mix_PlayChannel(voice, _sounds[sound].chunk.get(), std::max(times, 1) - 1) < 0)
        return 0;
    return _tracks[voice].channel = ++_lastChannel;
}

platform::ChannelId MixerAudio::playTune(Mix_Music& tune, int times, double volume) {
    // Set before setVolume(), which recognises the tune by it. The channel of the tune before it
    // no longer matches.
    _tuneChannel = ++_lastChannel;
    setVolume(_tuneChannel, volume);
    // Unlike for chunks, the count here is of whole playings, so 3 times is 3.
    return Mix_PlayMusic(&tune, std::max(times, 1)) == 0 ? _tuneChannel : 0;
}

void MixerAudio::setVolume(platform::ChannelId channel, double volume) {
    if (channel == _tuneChannel) {
        _tuneVolume = volume;
        applyTuneVolume();
    } else if (const int voice = voiceOf(channel); voice >= 0) {
        _tracks[voice].volume = volume;
        applyVolume(voice);
    }
}

void MixerAudio::applyVolume(int voice) {
    const Track& track = _tracks[voice];
    // With the background at 0.5, a volume of 0.8 gives 51 of 128, but 102 for a voice.
    Mix_Volume(voice, toMixerVolume(track.volume * (track.isVoice ? 1 : _backgroundVolume)));
}

void MixerAudio::applyTuneVolume() {
    // Streamed samples can't be made quieter at loading as chunks are, so the headroom is taken
    // from the volume: a full tune gets 16 of 128.
    Mix_VolumeMusic(toMixerVolume(_tuneVolume * _backgroundVolume / Limiter::HEADROOM));
}

bool MixerAudio::isVoicePlaying() {
    // A track keeps its voice mark after it has ended, so the mixer is asked as well.
    for (int voice = 0; voice < std::ssize(_tracks); ++voice)
        if (_tracks[voice].isVoice && Mix_Playing(voice))
            return true;
    return false;
}

void MixerAudio::setBackgroundVolume(double volume) {
    if (volume == _backgroundVolume)
        return;
    _backgroundVolume = volume;
    for (int voice = 0; voice < std::ssize(_tracks); ++voice)
        if (!_tracks[voice].isVoice)
            applyVolume(voice);
    applyTuneVolume();
}

void MixerAudio::stop(platform::ChannelId channel) {
    if (channel == _tuneChannel)
        Mix_HaltMusic();
    else if (const int voice = voiceOf(channel); voice >= 0)
        Mix_HaltChannel(voice);
}

void MixerAudio::stopAll() {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
}

// Takes the first idle voice. When all are busy, or there are none yet, it asks the mixer for
// more: 32 at first, then 64.
int MixerAudio::freeVoice() {
    int voice = 0;
    while (voice < std::ssize(_tracks) && Mix_Playing(voice))
        ++voice;
    if (voice == std::ssize(_tracks))
        _tracks.resize(Mix_AllocateChannels(std::max(32, 2 * voice)));
    return voice;
}

int MixerAudio::voiceOf(platform::ChannelId channel) const {
    const auto found = std::find_if(_tracks.begin(), _tracks.end(),
                                    [channel](const Track& track) { return track.channel == channel; });
    // 0 means no channel, yet a track whose start failed carries it, so it must not match.
    return channel == 0 || found == _tracks.end() ? -1 : static_cast<int>(found - _tracks.begin());
}

} // namespace host
