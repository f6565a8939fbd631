/*
 * Plays the whole game without a window, one step at a time, and checks what it reports. Some
 * tests send text commands through `runCommand` and parse the JSON that comes back, others call
 * ScriptedHost directly. Time moves only when a test steps the game, so the step counts here stand
 * for waiting and the outcome doesn't hang on the machine's speed.
 */
#include "host/drive/Commands.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace host {
namespace {

using Json = nlohmann::json;
using testing::Contains;

// Both halves of the touch arrive between two steps. The game reacts in the steps that follow.
void tap(ScriptedHost& game, engine::Point point) {
    game.down(0, point);
    game.up(0, point);
}

void skipIntro(ScriptedHost& game) {
    game.step(100);
    tap(game, {9, 9});
    game.step(60);
}

/// Every answer to a script that plays the first seconds of a mission.
std::vector<std::string> answersOfAGame(std::uint64_t seed) {
    ScriptedHost game({.seed = seed});
    std::vector<std::string> answers;
    // The steps add up to 1560, which the last look must report. One line ends in a carriage
    // return, which must be put up with.
    for (const char* line : {"step 100", "down 0 9 9", "up 0 9 9", "step 60", "back", "down 3 568 320.5",
                             "move 3 570 320", "up 3 570 320", "step 1100", "look", "step 300\r", "look"})
        answers.push_back(runCommand(game, line));
    return answers;
}

TEST(ScriptedHostTest, TheSameSeedGivesTheSameAnswers) {
    const std::vector<std::string> answers = answersOfAGame(5);
    EXPECT_EQ(answers, answersOfAGame(5));
    // Guards against a seed that is ignored, which would pass the comparison above.
    EXPECT_NE(answers, answersOfAGame(6));

    EXPECT_EQ(answers.front(), R"({"ok":true})");
    // The two looks are the tenth and the twelfth answer, so adding a command to the script moves
    // the index 9.
    const Json first = Json::parse(answers.at(9)), second = Json::parse(answers.back());
    EXPECT_EQ(second["step"], 1560);
    EXPECT_EQ(second["screen"], "STATE_MISSION_01");
    EXPECT_EQ(second["store"]["GAME_COUNT"], 1);
    EXPECT_THAT(second["units"].at(0)["row"].get<std::string>(), testing::StartsWith("perspective "));
    EXPECT_THAT(first["sounds"], Contains("1_LAKA"));
    EXPECT_THAT(second["sounds"], testing::Not(Contains("1_LAKA")));
}

TEST(ScriptedHostTest, AnswersABadCommandWithAnErrorAndGoesOn) {
    ScriptedHost game;
    // Covers unknown commands, missing, surplus and malformed arguments, a path that can't be
    // written and a byte that isn't UTF-8. The answer must parse as JSON even for that byte.
    for (const char* line : {"", "jump", "step", "step -1", "step 1.5", "step 1 2", "down 0 1", "down 0 nan 1",
                             "up x 1 1", "back 2", "text nobody listens", "shot", "shot /no/such/folder/a.png", "\xFF"})
        EXPECT_TRUE(Json::parse(runCommand(game, line)).contains("error")) << line;
    const Json look = Json::parse(runCommand(game, "look"));
    // None of the bad commands, `step 1 2` included, may have moved the game on.
    EXPECT_EQ(look["step"], 0);
    EXPECT_TRUE(look["mainSeconds"].is_null());
}

TEST(ScriptedHostTest, AScreenOfAnyShapeGetsAStageThatFitsAndPlayCanBeReached) {
    struct Case {
        platform::ScreenSize screen, stage;
    };
    // Too tall a screen gets a stage of 4:3, as 390 * 3 / 4 rounds to 293. Too wide a one gets the
    // shape of 1136 by 640, as 120 * 1.775 is 213. The last two screens are kept as they are.
    for (const auto& [screen, stage] : {Case{{390, 844}, {390, 293}}, Case{{8192, 120}, {213, 120}},
                                        Case{{1024, 768}, {1024, 768}}, Case{{1136, 640}, {1136, 640}}}) {
        SCOPED_TRACE(testing::PrintToString(screen.width) + "x" + testing::PrintToString(screen.height));
        ScriptedHost game({.size = screen});
        EXPECT_EQ(game.stageSize().width, stage.width);
        EXPECT_EQ(game.stageSize().height, stage.height);
        skipIntro(game);
        game.step(200);
        // The welcome.
        game.back();
        const Json look = Json::parse(runCommand(game, "look"));
        ASSERT_EQ(look["screen"], "STATE_MAIN_MENU");
        const auto play = std::find_if(look["pictures"].begin(), look["pictures"].end(),
                                       [](const Json& picture) { return picture["key"] == "ButtonPlay"; });
        ASSERT_NE(play, look["pictures"].end());
        // The box is left, top, width and height, so the middle is the corner plus half the size.
        const Json& box = (*play)["box"];
        const engine::Point middle{box[0].get<double>() + box[2].get<double>() / 2,
                                   box[1].get<double>() + box[3].get<double>() / 2};
        // A tap outside the stage couldn't reach the button, however the picture was drawn.
        EXPECT_TRUE((engine::Rect{0, 0, double(stage.width), double(stage.height)}.contains(middle))) << box;
        tap(game, middle);
        game.step(120);
        EXPECT_EQ(Json::parse(runCommand(game, "look"))["screen"], "STATE_MISSION_01");
    }
}

TEST(ScriptedHostTest, TheToastComesAndGoesAndASecondPressExits) {
    ScriptedHost game;
    skipIntro(game);
    // The first press closes the welcome, the second brings up the toast.
    game.back();
    game.back();
    EXPECT_TRUE(game.look().text("Press again to quit"));
    game.step(180);
    EXPECT_FALSE(game.look().text("Press again to quit"));
    // The toast has gone by now, so one press only brings it back and it takes the next to exit.
    game.back();
    game.back();
    // Coming back to the foreground and stepping on must not undo the exit.
    game.activate();
    game.step(10);
    EXPECT_TRUE(game.look().exited);
}

TEST(ScriptedHostTest, AnAdvertsPageHoldsTheGameUntilItIsDismissed) {
    const std::map<std::string, std::function<void(ScriptedHost&)>> dismissals{{"touch",
                                                                                [](ScriptedHost& game) {
                                                                                    tap(game, {985, 128});
                                                                                }},
                                                                               {"back key", &ScriptedHost::back}};
    for (const auto& [way, dismiss] : dismissals) {
        SCOPED_TRACE(way);
        ScriptedHost game({.adverts = true});
        skipIntro(game);
        ASSERT_TRUE(game.look().text("Tap to close"));
        // Leaving and coming back while the page is up must not start the game behind it.
        game.deactivate();
        game.step(5);
        game.activate();
        game.step(5);
        EXPECT_FALSE(game.shell().runtime().isStarted());

        dismiss(game);
        // The dismissal shows only after a step.
        game.step();
        const Look look = game.look();
        EXPECT_FALSE(look.text("Tap to close"));
        EXPECT_TRUE(game.shell().runtime().isStarted());
        // Either way would have closed the welcome, had it got through.
        EXPECT_EQ(look.overlay, "STATE_POP_UP_WELCOME");
    }
}

} // namespace
} // namespace host
