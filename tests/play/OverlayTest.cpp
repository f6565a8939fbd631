/*
 * Plays whole games on the scripted host and checks the cards, lines and pop-ups that lie over
 * them: their order, their times, and how they stand up to a pause, a new game, a death or an
 * advert. A test jumps to a moment with the rig's short cuts, then acts through taps and the back
 * key. Times are measured from one step to the next, so a sequence has to be followed from its
 * first step without waiting in between. Two fixtures at the end run the same rig on a tall screen
 * and with adverts.
 */
#include "game/control/events/ControlEvents.h"
#include "game/view/component/mission/SneakPeek.h"
#include "play/MissionRig.h"

namespace play {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

class OverlayTest : public MissionRig {
protected:
    using MissionRig::MissionRig;

    // `shows` may be the key of a picture, a text or the name of an overlay state; `after` is in
    // seconds from the step before, or from the call for the first one.
    struct Step {
        std::string shows;
        double after;
    };

    void expectSequence(std::initializer_list<Step> steps) {
        for (const Step& step : steps) {
            const auto isOn = [&](const Look& now) {
                return now.picture(step.shows) || now.text(step.shows) || now.overlay == step.shows;
            };
            // waitUntil gives the seconds that it waited. The tolerance of 0.02 is a little over
            // one step of a sixtieth of a second.
            EXPECT_NEAR(session.waitUntil(step.shows, isOn), step.after, 0.02) << step.shows;
        }
    }

    /// Pauses for longer than any sequence lasts, and checks that nothing moves meanwhile.
    void pauseAndContinue() {
        session.back();
        // Taken once the pause is up, so that both looks see a paused game. It also drops the
        // sounds heard until now, which leaves those of the 20 seconds for the check below.
        const Look before = session.look();
        session.wait(20);
        // A second back press must not end the pause; Continue does that.
        session.back();
        const Look after = session.look();
        EXPECT_TRUE(after.paused);
        EXPECT_EQ(after.overlay, "STATE_GAME_PAUSED");
        EXPECT_EQ(after.mainSeconds, before.mainSeconds);
        EXPECT_EQ(after.health, before.health);
        EXPECT_THAT(after.sounds, IsEmpty());
        session.tap("ButtonContinue");
        EXPECT_FALSE(session.shows("ButtonContinue"));
    }

    void loseGame() {
        // 100 is full health, so this kills at any moment of play.
        gameModel().health->hit(100);
        session.waitForScreen("STATE_MAIN_MENU");
    }
};

TEST_F(OverlayTest, EverySequenceKeepsItsTimesAcrossAPause) {
    session.goToMainMenu();
    session.tap("ButtonPlay");
    expectSequence({{"Loading22", 0}, {"- You think You are so tough? Let us see!", 2}});
    // Continue brings the sequence back where it stood: the 4.5 seconds to the next card run on
    // from here as if the 20 had never passed.
    pauseAndContinue();
    expectSequence({{"Round1Level1", 4.5}, {"Level1StartTip", 3}, {"Level1StartTip2", 3}, {"STATE_HIDE", 3}});

    session.wait(1);
    pauseAndContinue();
    EXPECT_TRUE(isInPlay(session.look()));
    catchFiveStars();
    pauseAndContinue();
    expectSequence({{"BonusLevel", 0}, {"BonusLevelTip", 3}, {"STATE_HIDE", 3}});
    pauseAndContinue();
    session.waitFor("LabelSorry");
    pauseAndContinue();
    expectSequence({{"STATE_HIDE", 4}});

    bringShowdownCard();
    expectSequence({{"Showdown", 0}, {"ShowdownTip", 3}, {"ShowdownTip2", 3}});
    pauseAndContinue();
    expectSequence({{"STATE_HIDE", 0}, {"- I have to do everything myslef!", 3}});
    pauseAndContinue();

    // The death comes while the boss is on the field, and the lose outro has to run through a
    // pause like the other sequences.
    gameModel().health->hit(100);
    expectSequence({{"- You will never defeat me!", 2}});
    pauseAndContinue();
    expectSequence({{"GameOver", 3.3}, {"STATE_POP_UP_ERROR_3", 3}});
}

TEST_F(OverlayTest, LaterMissionsAndRoundsShowTheirCardsAndTipsEndAfterFiveGames) {
    session.startGame();
    model().nextLevel(1);
    expectSequence({{"Round1Level2", 0}, {"STATE_HIDE", 6}});
    model().nextLevel(2);
    expectSequence({{"Round1Level3", 0}, {"STATE_HIDE", 6}});
    // From the fourth round on the card stays the same, which is why Round4Level1 is expected
    // twice.
    for (const char* card : {"Round2Level1", "Round3Level1", "Round4Level1", "Round4Level1"}) {
        model().nextLevel(3);
        expectSequence({{card, 0}, {"STATE_HIDE", 5}});
    }
    session.back();
    session.tap("ButtonNewGame");
    // The first game's steps came at 2, 4.5, 3, 3 and 3 seconds, 15.5 in all. Without the two tips
    // of 3 seconds each, 9.5 are left.
    expectSequence({{"Loading22", 0}, {"STATE_HIDE", 9.5}});
}

TEST_F(OverlayTest, TheLaterMissionsHaveTheirOwnLoseOutros) {
    for (const auto& [level, line] : {std::pair{2, "- Do you want some more?"}, {3, "- Sleep with the fishes."}}) {
        enterMission(level);
        gameModel().health->hit(100);
        expectSequence({{line, 2}, {"GameOver", 3}});
    }
    EXPECT_THAT(session.look().missing, IsEmpty());
}

TEST_F(OverlayTest, APauseOverALoadingCardHoldsTheIntroBackUntilContinue) {
    session.goToMainMenu();
    session.tap("ButtonPlay");
    pauseAndContinue();
    // The loading time had run out under the pause, so the intro comes at once. The 13.5 seconds
    // are its steps of 4.5, 3, 3 and 3.
    expectSequence({{"STATE_MISSION01_INTRO", 0.01}, {"STATE_HIDE", 13.5}});
    EXPECT_TRUE(isInPlay(session.look()));
}

TEST_F(OverlayTest, NewGameLeavesNothingOfTheOldOneWheneverItIsChosen) {
    session.goToMainMenu();
    session.tap("ButtonPlay");
    // In order: the loading card itself, a few steps into it, the intro, the fade to a bonus
    // level, the bonus level, the boss with points scored, and the lose outro. The empty one needs
    // nothing, as Play has just been tapped.
    const std::function<void()> moments[] = {
        [] {},
        [&] { session.step(5); },
        [&] { session.wait(3); },
        [&] { enterMission(2), catchFiveStars(), session.step(10); },
        [&] { enterMission(3), enterBonusLevel(), session.wait(3); },
        [&] { enterMission(3), bringBoss(), gameModel().updateScore(50); },
        [&] { enterMission(1), gameModel().health->hit(100), session.wait(1); },
    };
    for (const auto& goToMoment : moments) {
        goToMoment();
        session.back();
        session.tap("ButtonNewGame");
        // The intro takes over after 2 seconds, so at 1.9 the loading card is still up but has had
        // almost all its time to clear the old game away.
        session.wait(1.9);
        const Look now = session.look();
        EXPECT_EQ(now.overlay, "STATE_MISSION01_PREINITIALIZE");
        EXPECT_THAT(now.units, IsEmpty());
        EXPECT_EQ(std::tuple(now.score, now.health, now.stars, now.loop), std::tuple(0, 100, 0, 1));
        // The two pictures tell the HUD of a mission from that of a bonus level, which the moments
        // before may have left up.
        EXPECT_TRUE(now.picture("Grenade"));
        EXPECT_FALSE(now.picture("BonusLevelEnemyIcon"));
        // New Game is chosen again from the loading card, so the next moment starts from a fresh
        // game too.
        session.back();
        session.tap("ButtonNewGame");
    }
}

TEST_F(OverlayTest, NewGameInTheMiddleOfAFadeLoadsOnAnOpaqueBackdrop) {
    enterEmptyMission(1);
    catchFiveStars();
    // Ten steps stop the fade to the bonus level part of the way. The backdrop, the first child,
    // must be set back to full opacity and not keep the alpha it had reached.
    session.step(10);
    session.back();
    session.tap("ButtonNewGame");
    EXPECT_EQ(model().sneakPeek->children().front()->alpha, 1);
}

TEST_F(OverlayTest, AFingerThatWasDownBeforeAPauseDoesNothingUnderIt) {
    enterEmptyMission(1);
    // With four stars, a catch would be the fifth and would begin the bonus level under the pause
    // menu.
    gameModel().currentBonusStars = 4;
    mission().itemSpawner->startSpawning();
    session.wait(3);
    // No step lies between the press and the pause, so the game has the finger down when the menu
    // comes, and the release falls under the menu.
    session.down(1, session.boxOf("Star").center());
    session.back();
    session.up(1, {0, 0});
    EXPECT_EQ(session.look().overlay, "STATE_GAME_PAUSED");
    EXPECT_EQ(gameModel().currentBonusStars, 4);
}

TEST_F(OverlayTest, OnlyGameOverCanFollowTheFatalHit) {
    const std::function<void()> deaths[] = {
        // With the showdown a second away, and a fifth star and a soldier to tap.
        [&] {
            gameModel().currentBonusStars = 4;
            mission().itemSpawner->startSpawning();
            session.wait(3);
            place(assetsModel().getSoldier(), 3, 500);
            mission().mainSeconds = 41;
            gameModel().health->hit(100);
        },
        [&] { bringShowdownCard(), session.wait(2), gameModel().health->hit(100); },
        // By the shot that also takes the last star.
        [&] {
            enterBonusLevel();
            // Leaves 5 points of health, so that a shot from the enemy does the killing inside the
            // bonus level.
            gameModel().health->hit(95);
            session.waitUntil("death", [](const Look& now) { return now.health == 0; });
        },
    };
    for (const auto& die : deaths) {
        enterEmptyMission(1);
        die();
        // Taken after the death: the taps that follow must not add to it.
        const int finalScore = score();
        std::set<std::string> overlays;
        // The condition also acts: on each look it taps the units in sight and notes the overlay,
        // so a unit that could still be hit or caught would show up in the score or in the
        // overlays.
        session.waitUntil("game over", [&](const Look& now) {
            for (const Look::Unit& unit : now.units)
                session.tapAt(unit.box.center());
            overlays.insert(*now.overlay);
            return now.overlay == "STATE_GAME_OVER";
        });
        // A set is sorted by name, so this is the alphabetical order and not the order in which
        // the overlays came.
        EXPECT_THAT(overlays, testing::ElementsAre("STATE_GAME_OVER", "STATE_HIDE", "STATE_MISSION01_OUTRO_LOSE"));
        EXPECT_EQ(score(), finalScore);
    }
}

TEST_F(OverlayTest, TheStatisticsShowThisGamesTilesOnly) {
    enterEmptyMission(1);
    // Belongs to the game that New Game ends; its tile must be missing from the statistics below.
    gameModel().updateStats(Stats::BOMBER);
    session.back();
    session.tap("ButtonNewGame");
    enterEmptyMission(1);
    // The share sets both the place and the aim: 0.1 puts a soldier at 100 and taps near the top
    // of his box, 0.5 puts him at 500 and taps the middle.
    for (const double share : {0.1, 0.5}) {
        Soldier& soldier = assetsModel().getSoldier();
        place(soldier, 3, 1000 * share);
        const Rect box = soldier.touchArea().stageBounds();
        // Taps until he is destroyed, so the test needn't know how many hits that takes. The box
        // is read once, before the first hit changes anything.
        while (soldier.state() != AEnemy::STATE_DESTROY)
            session.tapAt({box.center().x, box.y + box.height * share});
    }
    gameModel().updateStats(Stats::SOLDIER_SLIDE);
    gameModel().updateBonusLevelStats(Stats::BONUS_LEVEL_1, 70);
    loseGame();
    session.tap("ButtonBack");

    const Look stats = session.look();
    EXPECT_EQ(stats.overlay, "STATE_GAME_STATS");
    for (const char* text : {"9", "x3", "15", "x1", "70"})
        EXPECT_TRUE(stats.text(text)) << text;
    EXPECT_LT(stats.picture("StatIconSoldier")->box.x, stats.picture("StatIconBonusLevel1")->box.x);
    EXPECT_FALSE(stats.picture("StatIconBomber"));
    session.back();
    EXPECT_EQ(session.look().overlay, "STATE_HIDE");
}

TEST_F(OverlayTest, AnUnconfirmedBestOutlivesALowerScoreAndIsTheOneSent) {
    enterEmptyMission(1);
    gameModel().updateScore(500);
    loseGame();
    session.back();
    // A name that the service doesn't know, so that it confirms nothing.
    SharedObjectModel::registerUser("Anna", "pl_PL");
    session.tap("ButtonPlay");
    session.waitUntil("play", isInPlay);
    loseGame();
    // The second game scored less than 500, so the stored best stays and still waits to be
    // confirmed.
    EXPECT_EQ(SharedObjectModel::getCacheScoreValue(), 500);
    EXPECT_TRUE(SharedObjectModel::updateScore());

    // With a name that the service knows, the mark goes. Confirming a lower score would leave it.
    session.back();
    // Clears the mark before the name is registered with the service, so that the 800 below is
    // what sets it again.
    SharedObjectModel::disableUpdateScore();
    RegisterUserEvent("Anna", "pl_PL").dispatch();
    session.waitUntil("the registration", [&](const Look&) { return session.isNetworkIdle(); });
    // Stands for a best from an earlier game. The game that follows scores less, and the mark goes
    // if the 800 is what gets sent and confirmed.
    SharedObjectModel::updateCacheScore(800);
    session.tap("ButtonPlay");
    session.waitUntil("play", isInPlay);
    loseGame();
    session.waitUntil("the confirmation", [&](const Look&) { return session.isNetworkIdle(); });
    EXPECT_FALSE(SharedObjectModel::updateScore());
}

TEST_F(OverlayTest, ASecondBackPressQuitsOnlyWithinItsWindow) {
    session.goToMainMenu();
    session.back();
    EXPECT_TRUE(session.shows("Press again to quit"));
    session.tap("ButtonPlay");
    session.waitUntil("play", isInPlay);
    loseGame();
    // Leaves what lies over the main menu after a lost game and must not count as a first press,
    // or the next one would quit.
    session.back();
    // The first press opens the window, the second comes 2.8 seconds later, too late, and opens a
    // new one, and the third comes 2.6 seconds after that and quits. The window therefore ends
    // between 2.6 and 2.8 seconds.
    for (const double wait : {0.0, 2.8, 2.6}) {
        EXPECT_FALSE(session.look().exited);
        session.wait(wait);
        session.back();
    }
    EXPECT_TRUE(session.look().exited);
}

TEST_F(OverlayTest, ComingBackRestartsTheMenusMusicButLeavesAMissionPaused) {
    session.goToMainMenu();
    session.deactivate();
    // Drops the sounds heard before, so that the music checked below was started by the return.
    session.look();
    session.activate();
    EXPECT_THAT(session.look().sounds, testing::ElementsAre("ambient morze"));

    session.tap("ButtonPlay");
    session.waitUntil("play", isInPlay);
    session.deactivate();
    session.activate();
    EXPECT_THAT(session.look().sounds, Not(Contains("1_LAKA")));
    session.tap("ButtonContinue");
    EXPECT_THAT(session.look().sounds, Contains("1_LAKA"));
}

TEST_F(OverlayTest, TheIntroEndsByItself) {
    session.waitForScreen("STATE_INTRO");
    // Nothing is tapped; the steps add up to 54.6 seconds.
    expectSequence({{"Perspective001", 0},
                    {"Perspective002", 6.5},
                    {"PerspectiveFull", 6.5},
                    {"Perspective006", 10},
                    {"PerspectiveFull", 5},
                    {"Perspective008", 4.6},
                    {"SplashScreenLoading", 22}});
    session.waitForOverlay("STATE_POP_UP_WELCOME");
}

class TallScreenTest : public OverlayTest {
protected:
    TallScreenTest() : OverlayTest({.size = {1024, 768}}) {}
};

TEST_F(TallScreenTest, TheStatisticsLieInsideTheirFrameAndTheArrowsScrollTheTiles) {
    enterEmptyMission(1);
    // Six tiles, to have more than the row shows at once and leave the arrows something to scroll.
    for (const StatId id : {Stats::SOLDIER, Stats::TANK, Stats::MECH, Stats::BOMBER, Stats::DIVER, Stats::STAR})
        gameModel().updateStats(id);
    loseGame();
    session.tap("ButtonBack");
    const Rect frame = session.boxOf("RedFrame");
    const Rect label = session.boxOf("StatsLabel");
    EXPECT_GT(label.y, frame.y);
    EXPECT_NEAR(label.center().y, frame.center().y, 20);

    const double start = session.boxOf("StatIconMech").x;
    session.tap("ArrowRStats");
    session.wait(1);
    EXPECT_LT(session.boxOf("StatIconMech").x, start);
    session.tap("ArrowStats");
    session.wait(1);
    // Exactly equal: a scroll there and back must not leave the tiles shifted.
    EXPECT_EQ(session.boxOf("StatIconMech").x, start);
}

class AdvertsTest : public OverlayTest {
protected:
    AdvertsTest() : OverlayTest({.adverts = true}) {}

    /// Slowly enough for the first interstitial to have loaded.
    void goToMainMenusInterstitial() {
        session.waitForScreen("STATE_INTRO");
        session.wait(5);
        session.tapAt({300, 300});
        session.waitForScreen("STATE_MAIN_MENU");
        // The interstitial comes up in the step after the main menu appears.
        session.step();
    }
};

TEST_F(AdvertsTest, AnInterstitialPausesTheLoadingCardAndItsDismissalContinues) {
    // A chance of 1 makes the loading card's interstitial certain; the main menu's comes even at
    // 0, as the next test shows.
    model().percentageAdmobChance = 1;
    goToMainMenusInterstitial();
    EXPECT_FALSE(Runtime::current().isStarted()) << "the main menu shows an interstitial";
    session.back();
    session.step();
    session.back();
    // Gives the next interstitial time to load before Play is tapped.
    session.wait(5);

    session.tap("ButtonPlay");
    session.wait(10);
    // Nobody has pressed pause: the interstitial did it, and it holds the loading card for the
    // whole 10 seconds.
    EXPECT_EQ(session.look().overlay, "STATE_GAME_PAUSED");
    session.back();
    expectSequence({{"STATE_CONTINUE_AFTER_ADMOB_CLOSED", 0.01}});
    session.waitUntil("play", isInPlay);
}

TEST_F(AdvertsTest, ADismissalLeavesAMissionAloneThatIsNotPaused) {
    model().percentageAdmobChance = 0;
    goToMainMenusInterstitial();
    // The main menu's interstitial is still up, as one is whose dismissal comes late.
    session.shell().runtime().start();
    model().startGame();
    session.waitUntil("play", isInPlay);
    // This press goes to the interstitial and dismisses it. In a mission without one it would open
    // the pause menu, so being in play afterwards shows that neither the press nor the dismissal
    // reached the mission.
    session.back();
    session.step();
    EXPECT_TRUE(isInPlay(session.look()));
}

} // namespace
} // namespace play
