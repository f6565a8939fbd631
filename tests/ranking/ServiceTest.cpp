/*
 * Puts requests straight to a Service, without sockets, and checks its replies and what it leaves
 * in the database. A test goes through call() when it expects status 200 and a JSON answer, and
 * through post() when the status is the point. Several tests open the same file through a Database
 * of their own, to plant rows that the service would not accept, to count independently, or to
 * edit behind its back. A fresh folder and service per test keep names and scores from leaking
 * between them.
 */
#include "ranking/Service.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <thread>

namespace ranking {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

// Recurses once per copy, so `times` must not be negative.
std::string repeated(const std::string& text, int times) {
    return times == 0 ? "" : text + repeated(text, times - 1);
}

class ServiceTest : public testing::Test {
protected:
    Response post(const std::string& method, const std::string& body, const std::string& key = "mine") {
        return service.handle({"POST", "/HaltMurkon/" + method, key, body});
    }
    // A call refused because of its key still has status 200: the refusal is in the JSON, as
    // false, "false" or an empty name. Other statuses fail the test here.
    json call(const std::string& method, const json::array_t& arguments, const std::string& key = "mine") {
        const Response response = post(method, json(arguments).dump(), key);
        EXPECT_EQ(response.status, 200) << *response.body;
        return json::parse(*response.body);
    }
    // May be repeated for the same name, since the key is the same and registering again is
    // accepted. The save must answer true even when the score is no better than the old one.
    void play(const std::string& name, int score) {
        call("createUserAndroid", {name, "pl_PL"});
        EXPECT_EQ(call("saveScore", {name, score}), true);
    }
    std::string standings() {
        std::string text;
        for (const json& entry : call("getRanking", {}))
            text += entry["name"].get<std::string>() + "=" + entry["value"].dump() + " ";
        return text;
    }

    support::TempFolder folder;
    // Declared after the folder, so the service is gone before its files are.
    Service service{folder / "ranking.db"};
};

TEST_F(ServiceTest, ANameBelongsToTheKeyThatRegisteredIt) {
    const std::string key = "a-key-that-must-stay-secret";
    EXPECT_EQ(call("createUserAndroid", {"Anna", "pl_PL"}, key), json({{"name", "Anna"}, {"locale", "pl_PL"}}));
    EXPECT_EQ(call("createUserAndroid", {"Anna", "de_DE"}, key)["name"], "Anna") << "after a reply that was lost";
    EXPECT_EQ(call("saveScore", {"Anna", 10}, key), true);
    EXPECT_EQ(call("changeFlag", {"Anna", "pirates"}, key), "pirates");

    EXPECT_EQ(call("createUserAndroid", {"Anna", "fr_FR"}, "theirs")["name"], "");
    for (const std::string other : {"theirs", ""}) {
        EXPECT_EQ(call("saveScore", {"Anna", 99}, other), false);
        // Lower than Anna's 10, so it would change nothing anyway; the wrong key must still be
        // told false.
        EXPECT_EQ(call("saveScore", {"Anna", 1}, other), false);
        EXPECT_EQ(call("changeFlag", {"Anna", "fr_FR"}, other), "false");
    }
    EXPECT_EQ(call("saveScore", {"Nobody", 99}, key), false);
    EXPECT_EQ(post("createUserAndroid", R"(["Keyless", "pl_PL"])", "").status, 401);
    EXPECT_EQ(call("getRanking", {}), json::parse(R"([{"name": "Anna", "locale": "pirates", "value": 10}])"));

    // Looks through whatever lies beside the database too, as SQLite may keep recent writes in a
    // separate file.
    for (const auto& file : std::filesystem::directory_iterator(folder.path()))
        EXPECT_EQ(support::readFile(file).find(key), std::string::npos) << file;
}

TEST_F(ServiceTest, RanksHighestScoresWithTheEarlierFirstInATie) {
    // Registers but never saves, and so must be missing below, while Nil's saved 0 is listed.
    call("createUserAndroid", {"Idle", "pl_PL"});
    play("Abe", 5);
    play("Zoe", 70);
    play("Nil", 0);
    // Abe reaches 70 after Zoe and stays behind her. Her second 70 must not renew her arrival, nor
    // may Top's 1 replace the 90.
    play("Abe", 70);
    play("Zoe", 70);
    play("Top", 90);
    play("Top", 1);
    EXPECT_EQ(standings(), "Top=90 Zoe=70 Abe=70 Nil=0 ");
}

TEST_F(ServiceTest, PositionsMatchAPlainCountWhateverChangesTheTable) {
    Database byHand(folder / "ranking.db");
    // The multiplication scatters the scores and the shift by 0 to 30 bits gives them all sizes: i
    // = 1 yields 506952113 >> 1 = 253476056. Deleting each seventh of 1500 rows leaves 1286, still
    // more than the 1000 that the ranking lists.
    byHand.execute(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1500) "
        "INSERT INTO players SELECT 'p' || i, '', 'pl_PL', (i * 2654435761 % 2147483648) >> (i % 31), i FROM n;"
        "DELETE FROM players WHERE arrival % 7 = 0");
    // Zero, the neighbours of 256, 65536 and 2^24, and the largest 32-bit integer: places where a
    // count kept in blocks of scores would slip by one. They rise, so each save moves Climber up
    // from the score before.
    std::vector<int> scores{0, 1, 254, 255, 256, 257, 65535, 65536, 16777215, 16777216, 2147483647};
    for (const int score : scores)
        play("Climber", score);
    const json ranking = call("getRanking", {});
    EXPECT_EQ(ranking.size(), 1000U);
    for (const json& entry : ranking)
        scores.push_back(entry["value"]);

    for (const int score : scores) {
        // The expected position is counted afresh from the table, through a connection that shares
        // nothing with the service's own bookkeeping.
        Database::Rows higher = byHand.query("SELECT count(*) FROM players WHERE score > ?1", score);
        higher.next();
        ASSERT_EQ(call("getCurrentRankingPosition", {score}), 1 + higher.integer(0)) << score;
    }
}

TEST_F(ServiceTest, NamesAreMeasuredIn16BitUnitsAndKeptAsTyped) {
    // Four bytes in UTF-8 but two units in UTF-16, so 15 of them make exactly the 30 allowed, and
    // one with an "a" makes the least, 3.
    const std::string twoUnits = "😀";
    for (const std::string& name : {std::string("abc"), repeated("ż", 30), repeated(twoUnits, 15), twoUnits + "a",
                                    std::string(" a "), std::string("'); DROP TABLE players; --")})
        EXPECT_EQ(call("createUserAndroid", {name, "pl_PL"})["name"], name);
    // "żż" has four bytes but only two units, so counting bytes would let it in. The last two
    // names have an allowed length but hold control characters.
    for (const std::string& name : {std::string("ab"), std::string("żż"), repeated("a", 31),
                                    repeated(twoUnits, 15) + "a", std::string("a\nb"), std::string("a\u0085b")})
        EXPECT_EQ(post("createUserAndroid", json({name, "pl_PL"}).dump()).status, 400) << name;
}

TEST_F(ServiceTest, ANameMustShowAndNotPassForAnother) {
    call("createUserAndroid", {"ANNA", "pl_PL"}, "hers");
    // Blank names, and names with characters that take no visible room, so that two could look
    // alike and yet differ.
    for (const std::string name : {"   ", "\u3000\u00A0 ", "An\u200Bna", "\u200E\u200FAnna", "Anna\u2066", "Ann\u00ADa",
                                   "Ann\uFEFF", "A\u034Fnna", "Anna\uFE0F"})
        EXPECT_EQ(post("createUserAndroid", json({name, "pl_PL"}).dump()).status, 400) << name;
    // Cyrillic А, fullwidth Ａ, and small letters, which the game shows as capitals.
    for (const std::string name : {"\u0410NNA", "\uFF21NNA", "anna", "Anna"})
        EXPECT_EQ(call("createUserAndroid", {name, "pl_PL"}, "theirs")["name"], "") << name;
    // Even the owner's key does not open a look-alike of her own name; only the exact spelling
    // does.
    EXPECT_EQ(call("createUserAndroid", {"Anna", "pl_PL"}, "hers")["name"], "") << "hers is ANNA";
    EXPECT_EQ(call("createUserAndroid", {"ANNA", "de_DE"}, "hers")["name"], "ANNA");
    EXPECT_EQ(call("createUserAndroid", {"ANNE", "pl_PL"}, "theirs")["name"], "ANNE");
}

TEST_F(ServiceTest, NamesFromBeforeTheRulesStayTheirOwnersAndAreNotCopied) {
    Database byHand(folder / "ranking.db");
    byHand.execute("INSERT INTO players (name, key_hash, locale) VALUES "
                   "('OLGA', 'x', 'pl_PL'), ('0LGA', 'y', 'pl_PL'), ('I\u200BGOR', 'z', 'pl_PL')");
    // Those that were there when the service started; the others, at its next start.
    Service later(folder / "ranking.db");
    const auto registered = [&](const std::string& name) {
        return json::parse(
            *later.handle({"POST", "/HaltMurkon/createUserAndroid", "k", json({name, "pl_PL"}).dump()}).body)["name"];
    };
    // "olga" resembles OLGA, and "IGOR" resembles the stored name once its zero-width space is
    // left out. IGORA, which merely begins alike, stays free.
    for (const std::string name : {"olga", "IGOR"})
        EXPECT_EQ(registered(name), "") << name;
    EXPECT_EQ(registered("IGORA"), "IGORA");
    Database::Rows rows = byHand.query("SELECT count(*) FROM players WHERE name IN ('OLGA', '0LGA', 'I\u200BGOR')");
    rows.next();
    EXPECT_EQ(rows.integer(0), 3);
}

TEST_F(ServiceTest, TheRankingFollowsEveryChangeAndEditsByHandWithinASecond) {
    play("Anna", 10);
    EXPECT_EQ(standings(), "Anna=10 ");
    play("Bob", 20);
    EXPECT_EQ(standings(), "Bob=20 Anna=10 ");
    // Goes past the service, which gets no call that could tell it of the change. The standings
    // were read just before, so a list kept from then would still show Anna at 10.
    Database(folder / "ranking.db").execute("UPDATE players SET score = 30 WHERE name = 'Anna'");
    // A little over the second that the service may lag behind.
    std::this_thread::sleep_for(1100ms);
    EXPECT_EQ(standings(), "Anna=30 Bob=20 ");
}

TEST_F(ServiceTest, WrongRequestsAreRefusedAndChangeNothing) {
    play("Anna", 10);
    const json before = call("getRanking", {});
    // Each body is wrong in one way. 4294967346 is 2^32 + 50 and would pass for 50 if cut to 32
    // bits. A flag named "false" could not be told from changeFlag's refusal. The 413 case is a
    // valid call made too long by spaces.
    const std::tuple<const char*, std::string, int> cases[] = {
        {"saveScore", R"(["Anna", 50)", 400},
        {"saveScore", R"({"a": "Anna", "b": 50})", 400},
        {"saveScore", R"(["Anna"])", 400},
        {"saveScore", R"(["Anna", 50, 1])", 400},
        {"saveScore", R"(["Anna", "50"])", 400},
        {"saveScore", R"(["Anna", 50.5])", 400},
        {"saveScore", R"(["Anna", -1])", 400},
        {"saveScore", R"(["Anna", 4294967346])", 400},
        {"saveScore", R"([7, 50])", 400},
        {"saveScore", R"(["Anna", 50])" + std::string(5000, ' '), 413},
        {"changeFlag", R"(["Anna", "../../x"])", 400},
        {"changeFlag", R"(["Anna", "false"])", 400},
        {"createUserAndroid", "[\"An\xFFna\", \"pl_PL\"]", 400},
        {"createUserAndroid", R"(["An\ud800na", "pl_PL"])", 400},
        {"getCurrentRankingPosition", "[null]", 400},
        {"getRanking", "", 400},
        {"deleteUser", R"(["Anna"])", 404},
    };
    for (const auto& [method, body, status] : cases)
        EXPECT_EQ(post(method, body).status, status) << method << body;
    EXPECT_EQ(service.handle({"GET", "/HaltMurkon/saveScore", "mine", R"(["Anna", 50])"}).status, 405);
    // Many of the refused calls carry Anna's own key and a higher score, so a partly applied one
    // would show here.
    EXPECT_EQ(call("getRanking", {}), before);
}

TEST_F(ServiceTest, AFileThatIsNotOursIsNamedAndLeftAlone) {
    support::writeFile(folder / "letter.txt", repeated("Dear Murkon, ", 100));
    Database(folder / "other.db").execute("CREATE TABLE recipes (name)");
    // One is no database at all, the other a sound SQLite file with someone else's table.
    // Comparing the bytes before and after shows that opening them wrote nothing.
    for (const std::string name : {"letter.txt", "other.db"}) {
        const std::string before = support::readFile(folder / name);
        EXPECT_THAT([&] { Service(folder / name); }, testing::ThrowsMessage<DatabaseError>(testing::HasSubstr(name)));
        EXPECT_EQ(support::readFile(folder / name), before);
    }
}

} // namespace
} // namespace ranking
