/*
 * Drives the profile, ranking and main menu screens against a service whose answers the test sets,
 * and checks what is sent and what is shown. A test sets the stored values, the options and the
 * answer first and then calls start(); after a change to the store or the options it calls start()
 * again, so that the screens are built with the new values.
 */
#include "menus/MenuRig.h"

namespace menus {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ScreensTest = FakeServiceRig;

TEST_F(ScreensTest, ANameIsSentAsTypedIfItIsThreeToThirtyUnitsLong) {
    start();
    tap("ButtonProfile");
    // Length counts UTF-16 units, not bytes or characters: "żż" is 4 bytes but 2 units, and 29
    // letters with an emoji, which takes 2 units, make 31.
    for (const std::string& name : {std::string("żż"), std::string(31, 'i'), std::string(29, 'i') + "😀"}) {
        registerAs(name);
        EXPECT_EQ(look().overlay, "STATE_POP_UP_ERROR_1") << name;
        tap("ButtonBack");
        tap(name);
        tap("LabelProfile");
    }
    EXPECT_THAT(calls(), IsEmpty());

    // Both limits, 3 and 30, are accepted, spaces at the ends are kept, and an empty name goes out
    // as NAME.
    for (const std::string& name : {std::string(" a "), std::string(30, 'i'), std::string()}) {
        registerAs(name);
        game->waitForOverlay("STATE_POP_UP_ERROR_IC");
        EXPECT_EQ(json::parse(calls().back()), json({name.empty() ? "NAME" : name, "pl_PL"}));
        tap("ButtonBack");
    }
}

TEST_F(ScreensTest, AFlagIsChosenByATapAndNotByADrag) {
    options.language = "en";
    start();
    tap("ButtonProfile");
    EXPECT_LT(game->boxOf("al_AL").x, game->boxOf("ar_DZ").x);
    // A sideways move of 10 makes a drag and one of 9 is still a tap; the 100 downwards plays no
    // part.
    const auto slide = [&](const std::string& flag, double distance) {
        const engine::Point from = game->boxOf(flag).center();
        game->down(0, from);
        game->up(0, {from.x + distance, from.y + 100});
    };

    slide("ar_DZ", 10);
    tap("ButtonSave");
    EXPECT_FALSE(shows("FlagHilite") || shows("Loading22"));

    tap("al_AL");
    slide("ar_DZ", -9);
    EXPECT_EQ(std::ranges::count(look().pictures, "FlagHilite", &Look::Picture::key), 1);
    tap("ButtonSave");
    waitForReplies();
    EXPECT_THAT(calls(), ElementsAre(R"(["NAME","ar_DZ"])"));
}

TEST_F(ScreensTest, ALocaleThatIsNoCountrysShowsTheNeutralFlag) {
    // ButtonPlay is the key of an existing picture, so a locale taken straight as a key would show
    // that button.
    setStore({{"USER_NAME", "Anna"}, {"USER_LOCALE", "ButtonPlay"}});
    // The 7 is no entry, yet it keeps its place in the ranking, which puts Cy in row 3.
    answer(json::parse(R"([{"name": "Bob", "locale": "../x", "value": "many"}, 7, {"name": "Cy", "value": 3}])"));
    start();
    tap("ButtonProfile");
    EXPECT_TRUE(shows("unknown") && !shows("ButtonPlay"));
    tap("ButtonBack");
    tap("ButtonRanking");
    game->waitFor(rowText(3, "Cy"));
    EXPECT_TRUE(shows("unknown") && shows("many") && !shows("Loading22"));
    EXPECT_THAT(look().missing, IsEmpty());
}

TEST_F(ScreensTest, TheLinkComesAfterFiveGamesAndOpensOnlyAnAddressThatIsSet) {
    setStore({{"GAME_COUNT", 4}});
    start();
    EXPECT_FALSE(shows("ClickAds"));

    setStore({{"GAME_COUNT", 5}});
    start();
    tap("ClickAds");
    game->step(30);
    EXPECT_TRUE(shows("No address is set for the game's page"));
    EXPECT_THAT(game->openedAddresses(), IsEmpty());

    options.socialPageAddress = "https://example.org/murkon";
    start();
    tap("ClickAds");
    EXPECT_THAT(game->openedAddresses(), ElementsAre(options.socialPageAddress));
}

TEST_F(ScreensTest, OnATallScreenTheListStaysBelowItsHeader) {
    options.size = {1024, 768};
    answer(json::parse(R"([{"name": "Bob", "locale": "de_DE", "value": 1}])"));
    start();
    tap("ButtonRanking");
    game->waitFor(rowText(1, "Bob"));
    EXPECT_GT(game->boxOf(rowText(1, "Bob")).y, game->boxOf("LabelRanking").bottom());
}

} // namespace
} // namespace menus
