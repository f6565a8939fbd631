/*
 * Plays whole sessions against a ranking server running as its own process, and checks what the
 * player sees against what the server holds. The fixture starts the server before the game and can
 * stop it, restart it on the same database or call it directly, bypassing the game. The endpoint
 * is handed over when a run starts, so a restarted server needs a new start() as well.
 */
#include "game/Prelude.h"
#include "menus/MenuRig.h"
#include "support/RankingProcess.h"

namespace menus {
namespace {

/// Against a real `murkon-ranking`.
class RankedPlayTest : public MenuRig {
protected:
    RankedPlayTest() { startServer(); }

    // Replacing the process keeps the database file, so players and scores survive. The URL is
    // taken again because the new process need not have the old one.
    void startServer() { options.rankingEndpoint = server.emplace(folder / "server.db").url(); }
    // Registration comes first, so that the score has a player to belong to.
    void addRival(const std::string& name, int score) const {
        server->call("createUserAndroid", json({name, "de_DE"}).dump());
        server->call("saveScore", json({name, score}).dump());
    }
    // Ranks count from 1, so rank 21 is element 20.
    json entryAt(int rank) const { return json::parse(server->call("getRanking", "[]"))[rank - 1]; }

    /// Shoots until there are points to lose with, and then lets the enemy win. Returns the score.
    int loseAGame() {
        tap("ButtonPlay");
        const auto isOver = [&](const Look&) {
            const Look now = look();
            // Soldiers are shot just while the score is zero. After the first points the player
            // stops fighting, which leaves a positive score and a certain defeat.
            for (const Look::Unit& unit : now.units)
                if (now.score == 0 && unit.kind == "Soldier")
                    game->tapAt(unit.box.center());
            // A tip waits to be closed.
            if (now.screen != "STATE_MAIN_MENU" && now.picture("ButtonBack"))
                tap("ButtonBack");
            return now.screen == "STATE_MAIN_MENU";
        };
        game->waitUntil("the end of the game", isOver, 600);
        // Read after the return to the main menu; value() throws if no score can be seen there.
        return look().score.value();
    }

    // The selection is a plain coral rectangle, drawn without a picture, behind the row. A row
    // counts as selected if such a rectangle contains the centre of its label.
    bool isSelected(const std::string& row) {
        const engine::Rect label = game->boxOf(row);
        const std::vector<engine::DrawQuad>& quads = game->shell().picture();
        return std::any_of(quads.begin(), quads.end(), [&](const engine::DrawQuad& quad) {
            return !quad.sheet && quad.color == game::CORAL && quad.box.contains(label.center());
        });
    }

    std::optional<support::RankingProcess> server;
};

TEST_F(RankedPlayTest, APlayerRegistersChangesFlagLosesAndFindsTheirRow) {
    // Rivals 1 to 20 score 4999 down to 4980 and the other ten score 0, so any result from 1 to
    // 4979 puts the player at rank 21.
    for (int i = 1; i <= 30; ++i)
        addRival("Rival " + std::to_string(i), i <= 20 ? 5000 - i : 0);
    start();

    tap("ButtonProfile");
    // This name is taken, so the registration must fail and leave nothing on disk.
    registerAs("Rival 7");
    game->waitForOverlay("STATE_POP_UP_ERROR_2");
    EXPECT_EQ(stored("USER_NAME"), nullptr);
    tap("ButtonBack");
    registerAs("Żaneta");
    EXPECT_TRUE(shows("Loading22"));
    // Going back while the call is loading must not cancel it: the flag button still appears once
    // the reply is in.
    game->back();
    game->waitFor("ButtonChangeFlag");
    EXPECT_TRUE(shows("Żaneta") && shows("pl_PL"));

    tap("ButtonChangeFlag");
    tap("pt_PT");
    tap("ButtonSave");
    game->waitFor("ButtonChangeFlag");
    EXPECT_TRUE(shows("pt_PT") && !shows("pl_PL"));
    tap("ButtonBack");

    const int score = loseAGame();
    ASSERT_GT(score, 0);
    game->waitFor("Your current rank: 21");
    // The rank on screen does not prove that all calls are done, so the server is asked after the
    // network falls idle.
    waitForReplies();
    EXPECT_EQ(entryAt(21), json({{"name", "Żaneta"}, {"locale", "pt_PT"}, {"value", score}}));
    EXPECT_EQ(stored("UPDATE_CACHE_SCORE"), false);
    tap("ButtonBack");

    tap("ButtonRanking");
    game->waitFor(rowText(1, "Rival 1"));
    // Gives the list two seconds, at sixty steps a second, before the player's row is examined.
    game->step(120);
    EXPECT_TRUE(isSelected(rowText(21, "Żaneta")));
    // The neighbouring row shows that the highlight covers the player's row and not a wider area.
    EXPECT_FALSE(isSelected(rowText(20, "Rival 20")));
    EXPECT_TRUE(shows(std::to_string(score)) && shows("pt_PT"));
    EXPECT_THAT(look().missing, testing::IsEmpty());
    EXPECT_THAT(game->warnings(), testing::IsEmpty());
}

TEST_F(RankedPlayTest, WithTheServerDownEveryScreenSaysSoAndTheScoreGoesAtTheNextStart) {
    start();
    tap("ButtonProfile");
    registerAs("Anna");
    game->waitFor("ButtonChangeFlag");
    // Stopped after registration, so the player is known to the server but later calls fail.
    server.reset();

    tap("ButtonChangeFlag");
    tap("pt_PT");
    tap("ButtonSave");
    game->waitForOverlay("STATE_POP_UP_ERROR_IC");
    tap("ButtonBack");
    // The flag on screen returns to the one that the server still holds.
    EXPECT_TRUE(shows("pl_PL"));
    game->back();

    tap("ButtonRanking");
    game->waitForOverlay("STATE_POP_UP_ERROR_IC_BACK_TO_ROOT");
    tap("ButtonBack");

    const int score = loseAGame();
    waitForReplies();
    EXPECT_TRUE(shows("Your current rank: calculating"));
    EXPECT_EQ(stored("UPDATE_CACHE_SCORE"), true);

    // The same database still knows Anna, so the new run can send the marked score without
    // registering her again.
    startServer();
    start();
    waitForReplies();
    // Anna is the sole player in this database, so her row is the first.
    EXPECT_EQ(entryAt(1)["value"], score);
    EXPECT_EQ(stored("UPDATE_CACHE_SCORE"), false);
    // The player was told that the flag change failed, so it is not made behind their back.
    EXPECT_EQ(entryAt(1)["locale"], "pl_PL");
    EXPECT_EQ(stored("USER_LOCALE"), "pl_PL");
    EXPECT_EQ(look().overlay, "STATE_HIDE");
}

TEST_F(RankedPlayTest, RegisteringSendsAnEarlierBestAndSaysSoAlsoWithoutAServer) {
    // The empty endpoint selects the embedded ranking. It has a database of its own, so Anna can
    // register there too.
    for (const std::string& endpoint : {server->url(), std::string()}) {
        options.rankingEndpoint = endpoint;
        // Overwrites the whole store, which also removes the name saved in the previous round and
        // brings the registration form back.
        setStore({{"CACHE_SCORE", 77}, {"UPDATE_CACHE_SCORE", true}});
        start();
        tap("ButtonProfile");
        registerAs("Anna");
        game->waitForOverlay("STATE_POP_UP_SCORE_SAVED");
        tap("ButtonBack");
        tap("ButtonRanking");
        // The score shows that the rows have arrived; before that there is no label to locate.
        game->waitFor("77");
        EXPECT_TRUE(isSelected(rowText(1, "Anna")));
    }
}

} // namespace
} // namespace menus
