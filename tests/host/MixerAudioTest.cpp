/*
 * Plays sounds through the mixer into SDL's disk driver, which writes the mixed output to a raw
 * file, and judges that file through Recording. The fixture points SDL at the file and opens the
 * mixer. A test then loads sounds, plays them, lets the recording grow by some seconds and reads
 * it back. Time is measured by the file's size, so `wait` has to come between playing a sound and
 * looking for it.
 */
#include "host/desktop/MixerAudio.h"

#include "host/Recording.h"
#include "host/native/DiskFiles.h"
#include "host/native/Folders.h"

#include <gmock/gmock.h>

#include <thread>

namespace host {
namespace {

constexpr const char* MUSIC = "level1s/1_LAKA.ogg";
constexpr const char* VOICE = "level1s/tym razem ci sie udalo ale to byl przypadek.ogg";
constexpr const char* SHOT = "backgrounds/gunshot.ogg";
constexpr const char* BLAST = "level1s/wybuch.ogg";

class MixerAudioTest : public testing::Test {
protected:
    MixerAudioTest() {
        // SDL reads these variables when it opens the audio device, so both must be set before the
        // mixer is made.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        audio.emplace(files, false);
    }

    platform::SoundId load(const std::string& path) {
        const platform::SoundId sound = audio->load(path);
        // Loading may go on after `load` returns, so this spins until the sound can be played. A
        // sound that fails throws out of here to the test.
        while (!audio->isReady(sound))
            std::this_thread::yield();
        return sound;
    }
    /// Seconds into the recording.
    double now() const { return static_cast<double>(std::filesystem::file_size(file)) / (44100 * 4); }
    /// By the recording's clock, which a busy machine slows down.
    void wait(double seconds) const {
        // A frame is two channels of 16 bits, so a second takes 176400 bytes and `wait(0.3)` lets
        // the file grow by about 52920.
        const auto until = std::filesystem::file_size(file) + static_cast<std::uintmax_t>(seconds * 44100 * 4);
        while (std::filesystem::file_size(file) < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    // Members are destroyed from the last to the first: the mixer goes before the files it was
    // given and before the folder it records into.
    TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "sound.raw";
    DiskFiles files{findAssetFolder()};
    std::optional<MixerAudio> audio;
};

TEST_F(MixerAudioTest, ABarrageNeitherClipsNorDropsMusicOrVoice) {
    const auto music = load(MUSIC), voice = load(VOICE), shot = load(SHOT), blast = load(BLAST);
    audio->play(music, 1, 1);
    audio->play(voice, 1, 1);
    for (int i = 0; i < 100; ++i)
        ASSERT_NE(audio->play(shot, 1, 0.02), 0);
    wait(0.3);
    for (int i = 0; i < 5; ++i)
        audio->play(blast, 1, 1);
    wait(5);

    const Recording recording(file);
    EXPECT_TRUE(recording.holds(BLAST));
    // These are later seconds of the voice and the music, after the shots and blasts have begun,
    // so a sound that was cut off by them would be missed here.
    EXPECT_TRUE(recording.holds(VOICE, 2));
    EXPECT_TRUE(recording.holds(MUSIC, 4));
    // This one was never played. It shows that `holds` doesn't find just any sound in a loud mix.
    EXPECT_FALSE(recording.holds("backgrounds/ladowanie dziala.ogg"));
    EXPECT_LE(recording.longestFlatTop(), 3);
}

TEST_F(MixerAudioTest, AChannelThatHasEndedHasNoHoldOnTheNextSound) {
    const auto shot = load(SHOT), voice = load(VOICE), music = load(MUSIC);
    // The id is kept after its sound has been stopped. Using it below must neither stop nor
    // silence the voice that was started since.
    const platform::ChannelId ended = audio->play(shot, 1, 1);
    audio->stopAll();
    audio->play(voice, 1, 1);
    audio->stop(ended);
    audio->setVolume(ended, 0);
    audio->stop(audio->play(music, 1, 1));
    wait(1.5);

    const Recording recording(file);
    EXPECT_TRUE(recording.holds(VOICE));
    EXPECT_FALSE(recording.holds(MUSIC));
}

TEST_F(MixerAudioTest, AnEmptySoundIsCalledSo) {
    struct NothingButEmptyFiles final : platform::Files {
        bool fetch(const std::string& /*folder*/) override { return true; }
        std::vector<std::string> list(const std::string& /*folder*/) override { return {}; }
        std::string read(const std::string& /*path*/) override { return ""; }
    } empty;
    // Replaces the fixture's mixer with one that gets every sound as an empty string.
    audio.emplace(empty, false);
    EXPECT_THAT([&] { load("sounds/intro.ogg"); },
                testing::ThrowsMessage<platform::AssetError>(testing::StrEq("the sound sounds/intro.ogg is empty")));
    // `empty` is a local and dies before the fixture does, so the mixer that uses it has to go
    // first.
    audio.reset();
}

TEST_F(MixerAudioTest, TurnsDownAllButTheVoices) {
    const auto engine = load("level2s/helikopter leci 2.ogg"), voice = load(VOICE);
    const double start = now();
    const platform::ChannelId running = audio->play(engine, 20, 1);
    wait(1);
    audio->setBackgroundVolume(0.25);
    wait(1);
    audio->setBackgroundVolume(1);
    wait(1);
    // The engine must be gone before the voice is measured, or its own change of volume would show
    // in the voice's seconds.
    audio->stop(running);
    EXPECT_FALSE(audio->isVoicePlaying());
    // The same stretch of a voice, before the background is turned down and after.
    for (const double background : {1.0, 0.25}) {
        audio->setBackgroundVolume(background);
        const platform::ChannelId spoken = audio->play(voice, 1, 1);
        EXPECT_TRUE(audio->isVoicePlaying());
        wait(1);
        audio->stop(spoken);
    }
    EXPECT_FALSE(audio->isVoicePlaying());

    const Recording recording(file);
    // Measures from 0.2 to 0.9 of a second, which leaves out the edges, where a change is still
    // taking hold.
    const auto second = [&](double from) { return recording.loudness(start + from + 0.2, start + from + 0.9); };
    // A quarter of the volume is 20 * log10(4), or about 12 dB less.
    EXPECT_NEAR(second(0) - second(1), 12, 1.5);
    EXPECT_NEAR(second(2), second(0), 1);
    // Seconds 3 and 4 hold the voice with the background at 1 and at 0.25, and must sound equally
    // loud.
    EXPECT_NEAR(second(4), second(3), 0.5);
}

} // namespace
} // namespace host
