#include "host/Recording.h"
#include "host/native/Folders.h"
#include "host/native/WholeFile.h"
#include "support/Process.h"

#include <gmock/gmock.h>

#include <thread>

namespace host {
namespace {

using namespace std::chrono_literals;
using support::Process;

/// `murkon` in a real window on an X server of its own, with a mouse, a keyboard and an ear.
class RealWindowTest : public testing::Test {
protected:
    RealWindowTest() {
        setenv("DISPLAY", (':' + server.readLine()).c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", soundFile.c_str(), 1);
        // The window system's libraries keep memory to the end. The scripted host's tests look for the game's leaks.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    }

    static void xdotool(const std::string& commands) {
        EXPECT_EQ(Process({"sh", "-c", "xdotool " + commands}).wait(), 0) << commands;
    }
    /// The window is half the design's size, and lies in the middle of the screen.
    static void pointAt(int x, int y) {
        xdotool("mousemove " + std::to_string(116 + x / 2) + ' ' + std::to_string(140 + y / 2));
    }
    static void click(int x, int y) {
        pointAt(x, y);
        xdotool("click 1");
    }
    bool hasHeard(const std::string& sound, int second = 0) const { return Recording(soundFile).holds(sound, second); }
    /// `cause` is done again and again, since gunfire may drown a sound.
    bool hears(
        const std::string& sound, int second = 0, const std::function<void()>& cause = [] {}) const {
        for (const auto end = std::chrono::steady_clock::now() + 90s; std::chrono::steady_clock::now() < end;) {
            cause();
            std::this_thread::sleep_for(500ms);
            if (hasHeard(sound, second))
                return true;
        }
        return false;
    }

    TemporaryFolder folder;
    std::filesystem::path soundFile = folder.path() / "sound.raw";
    Process server{{"Xvfb", "-displayfd", "1", "-screen", "0", "800x600x24", "-nolisten", "tcp", "-noreset"}};
};

TEST_F(RealWindowTest, TakesClicksAHoldAndKeysAndPlaysMusicVoiceAndShots) {
    constexpr const char* RICOCHET = "backgrounds/rykoszet.ogg";
    constexpr const char* BLAST = "level1s/trafienie gracza przez czolg.ogg";
    // A seasoned player, who is shown neither the welcome nor the tips.
    replaceWholeFile(folder.path() / "HALT_MURKON.json", R"({"GAME_COUNT": 5, "IS_GAME_PLAYED": true})");
    Process game({MURKON_PROGRAM, "--size", "568x320", "--seed", "1", "--data", folder.path()});

    ASSERT_TRUE(hears("sounds/intro murkon game.ogg"));
    click(300, 90);
    ASSERT_TRUE(hears("backgrounds/ambient morze.ogg", 1));
    click(568, 320);
    ASSERT_TRUE(hears("level1s/do ataku glupcy.ogg"));

    ASSERT_FALSE(hasHeard(RICOCHET));
    ASSERT_TRUE(hears(RICOCHET, 0, [] { click(300, 90); }));
    ASSERT_FALSE(hasHeard(BLAST));
    ASSERT_TRUE(hears(BLAST, 0, [] { xdotool("mousedown 1 sleep 1.5 mouseup 1"); }));
    // The villain and the guns may drown any one second of the music.
    EXPECT_TRUE(hasHeard("level1s/1_LAKA.ogg", 1) || hasHeard("level1s/1_LAKA.ogg", 2) ||
                hears("level1s/1_LAKA.ogg", 3));

    // The pause menu's Quit.
    xdotool("key Escape");
    click(808, 320);
    EXPECT_EQ(game.wait(), 0);
}

// The libraries' own accounts of what they tried stay off standard error, which has the game's one line.
TEST_F(RealWindowTest, SaysSoInOneLineWhenThereIsNoDisplay) {
    unsetenv("DISPLAY");
    unsetenv("XDG_RUNTIME_DIR");
    Process game({"sh", "-c", R"(exec "$0" --data "$1" 2>&1)", MURKON_PROGRAM, folder.path()});
    std::vector<std::string> lines;
    for (std::string line; !(line = game.readLine()).empty();)
        lines.push_back(line);
    EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr("no display")));
    EXPECT_NE(game.wait(), 0);
}

TEST_F(RealWindowTest, SaysSoInOneLineWhenThereIsNoSoundCard) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    // Whatever cards the machine has, ALSA then finds none.
    setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
    Process game({"sh", "-c", R"(exec "$0" --data "$1" 2>&1)", MURKON_PROGRAM, folder.path()});
    EXPECT_THAT(game.readLine(), testing::StartsWith("murkon: playing without sound: no sound device answers"));
    unsetenv("ALSA_CONFIG_PATH");
}

} // namespace
} // namespace host
