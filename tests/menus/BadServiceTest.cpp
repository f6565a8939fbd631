/*
 * Plays the game against a service that answers with nonsense, too late or not at all, and checks
 * the pop-ups shown and the values left on disk. A test sets the reply before the action that
 * triggers the call, since the fake service takes whatever reply is set when a request comes in.
 * Its health probe succeeds throughout, so these replies affect the calls that follow it; the one
 * test of a hanging probe uses a bare socket instead.
 */
#include "game/model/ModelLocator.h"
#include "game/model/SharedObjectModel.h"
#include "menus/MenuRig.h"

namespace menus {
namespace {

using support::httpReply;

class BadServiceTest : public FakeServiceRig {
protected:
    // Has to run before the game is built: the new run reads the mark and sends ["Anna",50] by
    // itself.
    void storeUnsentBest() { setStore({{"USER_NAME", "Anna"}, {"CACHE_SCORE", 50}, {"UPDATE_CACHE_SCORE", true}}); }
};

TEST_F(BadServiceTest, NonsenseBringsTheConnectionPopUpAndStoresNothing) {
    // Well-formed and with the right name, so its size of more than 1 MiB is what must get it
    // refused.
    const std::string tooLong = json({{"name", "Anna"}, {"locale", std::string(1 << 20, 'x')}}).dump();
    start();
    tap("ButtonProfile");
    // Covers text that is not HTTP, a body that is not JSON, null, a name of the wrong type,
    // somebody else's name, an error status and excessive length.
    for (const std::string& reply : {std::string("220 mail ready\r\n"), httpReply("<html>"), httpReply("null"),
                                     httpReply(R"({"name": []})"), httpReply(R"({"name": "f", "locale": "pl_PL"})"),
                                     httpReply(R"({"name": "Anna"})", 503), httpReply(tooLong)}) {
        replyWith(reply);
        registerAs("Anna");
        game->waitForOverlay("STATE_POP_UP_ERROR_IC");
        EXPECT_EQ(stored("USER_NAME"), nullptr) << reply.substr(0, 100);
        tap("ButtonBack");
    }

    // A name that differs just in case is accepted, and the service's spelling and flag replace
    // what was entered.
    answer({{"name", "ANNA"}, {"locale", "de_DE"}});
    registerAs("Anna");
    game->waitFor("ANNA");
    // A flag change is confirmed by the locale itself, so neither the text "false" nor a plain
    // true will do, and the old flag stays stored.
    for (const json& reply : {json("false"), json(true)}) {
        answer(reply);
        tap("ButtonChangeFlag");
        tap("ButtonSave");
        game->waitForOverlay("STATE_POP_UP_ERROR_IC");
        EXPECT_EQ(stored("USER_LOCALE"), "de_DE");
        tap("ButtonBack");
    }
}

TEST_F(BadServiceTest, ACallThatHangsIsGivenUpAndSoIsAProbe) {
    // Measures real time, as the limits being tested run on the real clock.
    const auto secondsUntil = [&](const std::string& overlay) {
        const auto begun = std::chrono::steady_clock::now();
        game->waitForOverlay(overlay, 20);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    };
    replyWith(std::nullopt);
    start();
    tap("ButtonProfile");
    registerAs("Anna");
    EXPECT_GT(secondsUntil("STATE_POP_UP_ERROR_IC"), 9.5);

    // Connections to this socket can be made, but nothing answers on it, so the probe itself
    // hangs. It must be given up in under 9 seconds, sooner than the call above.
    const support::Socket deaf = support::Socket::listenAnywhere();
    options.rankingEndpoint = deaf.url();
    start();
    tap("ButtonRanking");
    EXPECT_THAT(secondsUntil("STATE_POP_UP_ERROR_IC_BACK_TO_ROOT"), testing::AllOf(testing::Gt(2.5), testing::Lt(9)));
}

TEST_F(BadServiceTest, OnlyATrueAnswerClearsTheMark) {
    // A number or numeric text equal to one counts as true, so "1.0" passes. "1x" and "true" are
    // not numbers, and 2 is not one.
    const std::pair<json, bool> cases[] = {{true, true},    {1, true},     {"1.0", true},    {false, false}, {0, false},
                                           {"true", false}, {"1x", false}, {nullptr, false}, {2, false}};
    for (const auto& [reply, isConfirmed] : cases) {
        storeUnsentBest();
        answer(reply);
        game.emplace(options);
        waitForReplies();
        // Calls pile up over the cases, so the last is this round's.
        EXPECT_EQ(calls().back(), R"(["Anna",50])");
        EXPECT_EQ(stored("UPDATE_CACHE_SCORE"), !isConfirmed) << reply;
    }
}

TEST_F(BadServiceTest, ConfirmingAnOlderScoreLeavesANewerBestUnconfirmed) {
    storeUnsentBest();
    answer(true);
    game.emplace(options);
    // The call with 50 is already made, so its confirmation must not clear the mark that now
    // belongs to 51.
    game::SharedObjectModel::updateCacheScore(51);
    waitForReplies();
    EXPECT_THAT(calls(), testing::ElementsAre(R"(["Anna",50])"));
    EXPECT_EQ(stored("UPDATE_CACHE_SCORE"), true);
}

TEST_F(BadServiceTest, ALateRankingReachesNeitherAMissionNorANewerList) {
    start();
    answer(json::parse(R"([{"name": "Bob", "locale": "de_DE", "value": 1}])"));
    tap("ButtonRanking");
    game->back();
    tap("ButtonRanking");
    waitForReplies();
    // Both visits asked for the list; a late first reply added to the second list would show Bob
    // twice.
    EXPECT_EQ(std::ranges::count(look().texts, rowText(1, "Bob"), &Look::Text::text), 1);

    // This time the failing reply arrives after the player has left for a mission, where its
    // message must not appear.
    replyWith(httpReply("", 500));
    game->back();
    tap("ButtonRanking");
    game->back();
    tap("ButtonPlay");
    waitForReplies();
    EXPECT_FALSE(shows("Connection error!"));
}

TEST_F(BadServiceTest, ALateRegistrationIsStoredAndItsScoreSentWithoutAPopUp) {
    setStore({{"CACHE_SCORE", 50}, {"UPDATE_CACHE_SCORE", true}});
    start();
    answer({{"name", "Anna"}, {"locale", "pl_PL"}});
    // The service still records the call while holding its reply, which is how the wait below can
    // tell that it has arrived.
    hold();
    tap("ButtonProfile");
    registerAs("Anna");
    game->waitUntil("the call", [&](const Look&) { return !calls().empty(); });
    // As the outcome of any other command does.
    game::model().isProcessing = false;
    game->back();
    // The held registration keeps its own reply, copied under the same lock that recorded the
    // call. This answer goes to the score call that follows.
    answer(true);
    release();
    waitForReplies();
    EXPECT_EQ(stored("USER_NAME"), "Anna");
    EXPECT_EQ(stored("UPDATE_CACHE_SCORE"), false);
    EXPECT_EQ(look().overlay, "STATE_HIDE");
}

} // namespace
} // namespace menus
