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
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        audio.emplace(files, false);
    }

    platform::SoundId load(const std::string& path) {
        const platform::SoundId sound = audio->load(path);
        while (!audio->isReady(sound))
            std::this_thread::yield();
        return sound;
    }
    /// By the recording's clock, which a busy machine slows down.
    void wait(double seconds) const {
        const auto until = std::filesystem::file_size(file) + static_cast<std::uintmax_t>(seconds * 44100 * 4);
        while (std::filesystem::file_size(file) < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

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
    EXPECT_TRUE(recording.holds(VOICE, 2));
    EXPECT_TRUE(recording.holds(MUSIC, 4));
    EXPECT_FALSE(recording.holds("backgrounds/ladowanie dziala.ogg"));
    EXPECT_LE(recording.longestFlatTop(), 3);
}

TEST_F(MixerAudioTest, AChannelThatHasEndedHasNoHoldOnTheNextSound) {
    const auto shot = load(SHOT), voice = load(VOICE), music = load(MUSIC);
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
    audio.emplace(empty, false);
    EXPECT_THAT([&] { load("sounds/intro.ogg"); },
                testing::ThrowsMessage<platform::AssetError>(testing::StrEq("the sound sounds/intro.ogg is empty")));
    audio.reset();
}

} // namespace
} // namespace host
