// murkon-tour FOLDER [WIDTH HEIGHT]: plays a game from the intro to the ranking, and photographs every scene.

#include "players/Player.h"

#include <iostream>

namespace players {
namespace {

/// Cards, tips and labels, each worth a picture the first time that it shows.
constexpr const char* CARDS[] = {"Level1StartTip", "Level1StartTip2",    "Round1Level1", "Round1Level2", "Round1Level3",
                                 "Round2Level1",   "Showdown",           "ShowdownTip",  "ShowdownTip2", "BonusLevel",
                                 "BonusLevelTip",  "LabelYouEliminated", "GameOver",     "Loading22"};

// Walks one session through the game in a fixed order and saves a PNG per scene. The scripted
// steps call shoot() directly, while during play watch() decides from each look what is worth a
// picture.
class Tour {
public:
    Tour(std::filesystem::path folder, platform::ScreenSize size)
        : _folder(std::move(folder)), _session({.seed = 3, .size = size, .language = "pl-PL"}) {}

    // The order matters, since each step taps what the screen left by the step before has to
    // offer.
    void run() {
        watchIntro();
        registerPlayer();
        _session.tap("ButtonPlay");
        play();
        _session.waitFor("StatsLabel");
        shoot("statistics", 1);
        _session.back();
        _session.tap("ButtonRanking");
        shoot("ranking", 3);
    }

private:
    /// Keeps the first picture of each name.
    void shoot(const std::string& name, double wait = 0) {
        // The name is claimed before the wait, so a repeated name returns at once and costs no
        // game time. This lets watch() ask for the same picture on look after look.
        if (!_taken.insert(name).second)
            return;
        _session.wait(wait);
        _session.shot(_folder / (name + ".png"));
    }

    void watchIntro() {
        shoot("loading");
        _session.waitForScreen("STATE_INTRO");
        int number = 0;
        // Each wait counts from the picture before, not from the start of the intro: the first
        // three fall 1.5, 5 and 10 seconds in, and the waits add up to 39.1.
        for (const double wait : {1.5, 3.5, 5.0, 7.2, 4.4, 3.5, 6.0, 3.0, 5.0})
            shoot("intro-" + std::to_string(++number), wait);
        _session.tapAt({1, 1});
        _session.waitFor("WelcomeSplash");
        shoot("welcome");
        _session.back();
        shoot("menu", 8);
    }

    void registerPlayer() {
        _session.tap("ButtonProfile");
        _session.tap("NAME");
        _session.text("Zo");
        _session.tap("ButtonSave");
        shoot("pop-up");
        _session.tap("ButtonBack");
        _session.tap("Zo");
        _session.text("Zosia");
        shoot("registration");
        _session.tap("ButtonSave");
        shoot("profile", 1);
        _session.back();
    }

    void play() {
        // Slow enough for the field to fill up, and good enough to get through two rounds.
        Player player(_session, {.reactionTime = 20, .tapInterval = 9, .aimError = 0});
        // Pictures are taken from inside the player's own looks, so play and photography share one
        // session.
        player.onLook = [this](const Look& now) { watch(now); };
        player.playUntil([](const Look& now) { return now.loop == 3 && isInPlay(now); });
        _session.back();
        shoot("pause");
        _session.back();
        if (_session.shows("ButtonContinue"))
            _session.tap("ButtonContinue");
        // The player has stopped by now, so the condition itself calls watch() to keep catching
        // cards and overlays until the main menu shows.
        const auto isOver = [this](const Look& now) {
            watch(now);
            return now.screen == "STATE_MAIN_MENU";
        };
        _session.waitUntil("the end", isOver, 600);
    }

    void watch(const Look& now) {
        for (const char* card : CARDS) {
            if (now.picture(card))
                shoot(std::string("card-") + card, 0.8);
        }
        if (now.overlay->ends_with("01_INTRO") || now.overlay->find("OUTRO") != std::string::npos)
            shoot(*now.overlay, 0.9);
        if (!isInPlay(now))
            return;

        const std::string mission = "mission-" + now.screen->substr(now.screen->size() - 1);
        if (now.picture("MissileLock") && now.picture("Grenade"))
            shoot(mission + "-lock");
        int inView = 0;
        for (const Look::Unit& unit : now.units) {
            // Skips units cut off at the sides by more than one unit of width, or reaching above
            // the top: of a box 40 wide, 39 must be visible.
            if (unit.box.intersection(_session.screen()).width < unit.box.width - 1 || unit.box.y < 0)
                continue;
            ++inView;
            // A boss counts only while firing, any other unit in any state but destruction. Each
            // kind gets one picture per mission.
            if (isBoss(unit) ? unit.state == "STATE_FIRE" : unit.state != "STATE_DESTROY")
                shoot(mission + "-" + unit.kind, isBoss(unit) ? 0.7 : 0);
        }
        // A mission starts at 0, so an empty field is never shot. Counts of 3, 2, 4 give pictures
        // at 3 and 4; erasing the name lets shoot() run again for the same file name.
        if (inView > _mostInView[mission]) {
            _mostInView[mission] = inView;
            _taken.erase(mission);
            shoot(mission);
        }
    }

    std::filesystem::path _folder;
    Session _session;
    std::set<std::string> _taken;
    std::map<std::string, int> _mostInView;
};

} // namespace
} // namespace players

// The try covers the whole body, so a size that std::stoi rejects or a folder that can't be
// created also ends in exit code 1, while a wrong argument count gives 2.
int main(int argc, char** argv) try {
    if (argc != 2 && argc != 4) {
        std::cerr << "usage: murkon-tour FOLDER [WIDTH HEIGHT]\n";
        return 2;
    }
    std::filesystem::create_directories(argv[1]);
    players::Tour(argv[1], argc == 2 ? host::DESIGN_SIZE : platform::ScreenSize{std::stoi(argv[2]), std::stoi(argv[3])})
        .run();
    return 0;
} catch (const std::exception& error) {
    std::cerr << "murkon-tour: " << error.what() << '\n';
    return 1;
}
