/*
 * Checks when things happen in a mission and in its bonus level. For missions, record keeps the
 * field clear, notes the second at which each subtitle, pack and ring first shows, and hands the
 * list to the tests to compare. The bonus level tests watch the scene on every look instead, some
 * of them refilling stars and health so that the level cannot end early. Main seconds and bonus
 * seconds are separate clocks, and the first stands still while the second runs.
 */
#include "play/MissionRig.h"

namespace play {
namespace {

using testing::ElementsAreArray;
using Event = std::pair<int, std::string>;

// Runs a mission without playing it and keeps two records: the events that record returns, in the
// order in which they came, and kindsSeen, which is filled on the side and is complete only after
// record has returned.
class TimelineTest : public MissionRig {
protected:
    /// What first shows in each second of a mission whose field is kept clear, up to the showdown card.
    std::vector<Event> record(int level, int loop) {
        enterMission(level, loop);
        std::vector<Event> events;
        std::set<std::string> seen;
        const auto note = [&](const std::string& what) {
            // The set lets a name through once, so a subtitle that stays up for several looks
            // yields one event, at the second of the first look.
            if (seen.insert(what).second)
                events.emplace_back(mission().mainSeconds, what);
        };
        for (Look now = session.look(); isInPlay(now); now = session.look()) {
            for (const Look::Text& text : now.texts) {
                if (text.text.starts_with("- "))
                    note(text.text);
            }
            for (const Look::Unit& unit : now.units) {
                if (unit.kind.ends_with("Pack"))
                    note(unit.kind);
                // A map's emplace leaves an existing entry alone, so the first second stands
                // however often the kind returns.
                kindsSeen.emplace(unit.kind, mission().mainSeconds);
            }
            for (const Look::Picture& picture : now.pictures) {
                // The character at index 18 of the key tells the rings apart. A matching key
                // shorter than 18 characters would make substr throw.
                if (picture.key.starts_with("mfcircular"))
                    note("ring " + picture.key.substr(18, 1));
            }
            // The blast comes after the look, so units are noted before they are swept away.
            // Looking every quarter of a second gives about four looks to each second of the
            // clock.
            mission().enemySpawner->onFireMissile({-2000, -2000, 6000, 6000});
            survive(0.25);
        }
        // The loop has ended on a look that is out of play, so an overlay is expected to be up;
        // its name becomes the last event.
        note(*session.look().overlay);
        return events;
    }

    /// With the second at which each came first.
    std::map<std::string, int> kindsSeen;
};

TEST_F(TimelineTest, MissionOneKeepsToItsSeconds) {
    std::vector<Event> events = record(1, 1);
    EXPECT_EQ(events.back().second, "STATE_MISSION_SHOWDOWN");
    // The card may come anywhere from 43 to 45, so it is checked by itself and taken off before
    // the exact comparison of the rest.
    EXPECT_THAT(events.back().first, testing::AllOf(testing::Ge(43), testing::Le(45)));
    events.pop_back();
    EXPECT_THAT(events, ElementsAreArray<Event>({{0, "- Attack! You fools!"},
                                                 {0, "ring 0"},
                                                 {10, "- Take him down!"},
                                                 {10, "ring 1"},
                                                 {20, "ring 2"},
                                                 {22, "- Tank attack!"},
                                                 {31, "- Fire! Fire!"},
                                                 {31, "ring 3"},
                                                 {34, "HealthPack"},
                                                 {40, "MissilePack"},
                                                 {42, "ring 4"}}));
    // Besides checking the second, at throws if the kind never appeared, so a missing tank fails
    // the test too.
    EXPECT_GE(kindsSeen.at("Tank"), 22);
    EXPECT_GE(kindsSeen.at("SlideSoldier"), 22);
}

TEST_F(TimelineTest, ALaterRoundDelaysEverythingButTheMissilePack) {
    // Only the listed events are required here; others may come between them without failing the
    // test.
    EXPECT_THAT(record(2, 2), testing::IsSupersetOf<Event>({{33, "- Shoot him boys!"},
                                                            {40, "- Missile attack!"},
                                                            {40, "MissilePack"},
                                                            {52, "- We will smoke your feathers!"},
                                                            {59, "HealthPack"},
                                                            {60, "- Bombers attack!"},
                                                            {64, "- Bombs away!"},
                                                            {82, "ring 4"}}));
    EXPECT_GE(kindsSeen.at("Helicopter"), 40);
    EXPECT_GE(kindsSeen.at("Bomber"), 60);
}

TEST_F(TimelineTest, MissionThreeKeepsToItsSeconds) {
    EXPECT_THAT(record(3, 1), testing::IsSupersetOf<Event>({{13, "- Let’s move it boys!"},
                                                            {20, "- We are coming to get you!"},
                                                            {32, "- Mechanical sharks attack!"},
                                                            {39, "HealthPack"},
                                                            {40, "- Submarines attack!"},
                                                            {44, "- Taste my torpedoes!"},
                                                            {62, "ring 4"}}));
    EXPECT_GE(kindsSeen.at("SteelDiver"), 32);
    EXPECT_GE(kindsSeen.at("Submarine"), 40);
}

TEST_F(TimelineTest, ABonusLevelPaysByHowItEndsAndHoldsTheMissionsClock) {
    struct Case {
        int starsLost;
        const char* closingLabel;
        int points;
        double summary;
    };
    // Keeping all five stars pays 600 and losing one pays 400, while losing all five pays nothing
    // and has a shorter summary, 4 s instead of 7.
    for (const Case& expected :
         {Case{0, "LabelYouReceivePerfect", 600, 7}, {1, "LabelYouReceive", 400, 7}, {5, "LabelGoodLuck", 0, 4}}) {
        SCOPED_TRACE(expected.closingLabel);
        enterEmptyMission(2);
        enterBonusLevel();
        const int before = score();
        const int second = mission().mainSeconds;
        // Nobody shoots during this wait, which is how the stars get lost. With starsLost at 0 the
        // level's five stars satisfy it without any loss.
        session.waitUntil("the stars to go", [&](const Look& now) { return now.stars == 5 - expected.starsLost; });
        session.waitUntil("an empty scene", [](const Look& now) { return now.units.empty(); });
        players::Player(session, players::EXPERT).playUntil([](const Look& now) { return !isInPlay(now); });

        EXPECT_TRUE(session.shows(expected.closingLabel));
        EXPECT_TRUE(session.shows(expected.points > 0 ? "20 / 20" : "0 / 20"));
        EXPECT_EQ(score() - before, expected.points);
        // The wait starts where play stopped, so the time that it returns is the length of the
        // summary.
        EXPECT_NEAR(session.waitUntil("play", isInPlay), expected.summary, 0.2);
        // The mission's clock must read what it read before the level, or the rest of the timeline
        // would shift by the bonus time.
        EXPECT_EQ(mission().mainSeconds, second);
        EXPECT_EQ(gameModel().currentBonusStars, 0);
    }
}

TEST_F(TimelineTest, EveryBonusLevelAtTheAirportHasOneFlyByAfterSeventeenFigures) {
    enterEmptyMission(2);
    for (int visit = 0; visit < 2; ++visit) {
        enterBonusLevel();
        std::vector<int> flyBys;
        bool wasFlying = false;
        // Taken anew on each visit, so the seconds below count from this level's start whatever
        // the clock read before.
        const int start = mission().bonusSeconds;
        session.waitUntil("the figures", [&](const Look& now) {
            // Nobody shoots the figures in this test, so stars and health are topped up on every
            // look to keep the level going for its 26 seconds.
            gameModel().currentBonusStars = 5;
            gameModel().health->heal(100);
            const bool isFlying = std::any_of(now.units.begin(), now.units.end(),
                                              [](const Look::Unit& unit) { return unit.kind == "Plane"; });
            // Counts a plane when it appears and not while it stays. The exchange has to come
            // first in the condition: after isFlying it would be skipped once the plane had gone,
            // wasFlying would stay true, and a second fly-by would go unseen.
            if (!std::exchange(wasFlying, isFlying) && isFlying)
                flyBys.push_back(mission().bonusSeconds - start);
            return mission().bonusSeconds - start == 26;
        });
        EXPECT_THAT(flyBys, testing::ElementsAre(18));
        // The level is closed by hand, and play has to be back before the next visit can begin.
        mission().bonusLevelSummary();
        session.waitUntil("play", isInPlay);
    }
}

TEST_F(TimelineTest, ABonusSoldierFiresAndACivilianHidesAtTheirExactSteps) {
    enterEmptyMission(1);
    enterBonusLevel();
    // By unit: the step at which it showed, and the steps until it fired or went.
    std::map<int, std::pair<int, std::optional<int>>> soldiers, civilians;
    session.waitUntil("a soldier to fire and a civilian to go", [&](const Look& now) {
        gameModel().currentBonusStars = 5;
        gameModel().health->heal(100);
        std::set<int> shown;
        for (const Look::Unit& unit : now.units) {
            // Whatever is not a soldier falls to the civilians here, but the test for the "Bonus"
            // ending keeps other units out of both maps.
            auto& figures = unit.kind == "SoldierBonus" ? soldiers : civilians;
            // Later looks at the same serial change nothing, so the step stays the one at which
            // the figure first showed.
            if (unit.kind.ends_with("Bonus"))
                figures.try_emplace(unit.serial, now.step, std::nullopt);
            shown.insert(unit.serial);
        }
        for (auto& [serial, civilian] : civilians) {
            // The step is written once, on the first look without the figure; later looks would
            // only make the time too long.
            if (!shown.contains(serial) && !civilian.second)
                civilian.second = now.step - civilian.first;
        }
        // The sound does not say who fired, so it is credited to every soldier in view that has no
        // time yet.
        if (players::heard(now, "seria uzi")) {
            for (auto& [serial, soldier] : soldiers) {
                if (shown.contains(serial) && !soldier.second)
                    soldier.second = now.step - soldier.first;
            }
        }
        const auto isTimed = [](const auto& figure) { return figure.second.second.has_value(); };
        return std::any_of(soldiers.begin(), soldiers.end(), isTimed) &&
               std::any_of(civilians.begin(), civilians.end(), isTimed);
    });
    // Figures still waiting when the test stops have no time, which is allowed. The wait above has
    // made sure that at least one of each was timed. At 60 steps a second, 42 steps are 0.7 s and
    // 48 are 0.8 s.
    for (const auto& [serial, soldier] : soldiers)
        EXPECT_THAT(soldier.second, testing::AnyOf(std::nullopt, 42));
    for (const auto& [serial, civilian] : civilians)
        EXPECT_THAT(civilian.second, testing::AnyOf(std::nullopt, 48));
}

TEST_F(TimelineTest, AFifthStarInTheShowdownIsKeptAndTheNextOneOpensTheBonusLevel) {
    enterEmptyMission(1);
    bringBoss();
    catchFiveStars();
    // This is one star beyond the five. During the showdown it neither opens the bonus level nor
    // raises the count.
    gameModel().updateStar();
    EXPECT_TRUE(isInPlay(session.look()));
    EXPECT_EQ(gameModel().currentBonusStars, 5);

    enterMission(2);
    // The five stars came along into the next mission, so a single further star opens the bonus
    // level there.
    gameModel().updateStar();
    EXPECT_EQ(session.look().overlay, "STATE_MISSION_BONUS");
}

} // namespace
} // namespace play
