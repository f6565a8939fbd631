#include "host/common/Loudspeaker.h"

#include "host/native/Folders.h"
#include "host/native/WholeFile.h"

#include <gtest/gtest.h>

#include <cmath>

namespace host {
namespace {

TEST(LoudspeakerTest, KnowsAVoiceByItsFile) {
    const auto file = [](const std::string& path) { return readWholeFile(findAssetFolder() / path, 64 << 20); };
    const std::string voice = file("level1s/najpierw.ogg");
    EXPECT_TRUE(isVoiceFile(voice));
    EXPECT_TRUE(isVoiceFile(file("backgrounds/level one.ogg")));
    EXPECT_FALSE(isVoiceFile(file("backgrounds/gunshot.ogg")));
    EXPECT_FALSE(isVoiceFile(file("level1s/1_LAKA.ogg")));
    // The story is scored around its words, so nothing makes way for it.
    EXPECT_FALSE(isVoiceFile(file("sounds/introduction.ogg")));

    // Cut anywhere in its comments, or with a length that runs past the end, a file is no voice, and is read safely.
    const std::size_t comments = voice.find("\x03vorbis");
    ASSERT_NE(comments, std::string::npos);
    for (std::size_t end = comments; end < comments + 60; ++end)
        EXPECT_FALSE(isVoiceFile(voice.substr(0, end))) << end;
    std::string lying = voice;
    lying[comments + 7 + 3] = '\x7f';
    EXPECT_FALSE(isVoiceFile(lying));
    EXPECT_FALSE(isVoiceFile(""));
}

TEST(LoudspeakerTest, DucksQuicklyUnderAVoiceAndComesBackSlowly) {
    Ducking ducking;
    EXPECT_EQ(ducking.step(false), 1);
    double volume = 1, steepest = 0;
    int steps = 0;
    for (; volume > std::pow(10.0, -7.0 / 20); ++steps) {
        const double next = ducking.step(true);
        steepest = std::max(steepest, volume / next);
        volume = next;
    }
    EXPECT_LE(steps, 8);                           // 0.13 s
    EXPECT_LT(steepest, std::pow(10.0, 3.0 / 20)); // never a jump of more than 3 dB
    for (int i = 0; i < 30; ++i)
        volume = ducking.step(true);
    EXPECT_NEAR(20 * std::log10(volume), -8, 0.05);

    steps = 0;
    while (ducking.step(false) < 1)
        ++steps;
    EXPECT_GE(steps, 15);
    EXPECT_LE(steps, 60);
}

} // namespace
} // namespace host
