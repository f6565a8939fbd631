// When a mission's pictures get their pixels, on a host that makes them between frames as soon as they are asked for.

#include "engine/Runtime.h"
#include "game/model/AssetsModel.h"
#include "game/view/component/mission/SneakPeek.h"
#include "play/MissionRig.h"

namespace play {
namespace {

using engine::Sheet;

class MissionPicturesTest : public MissionRig {
protected:
    /// From the main menu on, the queue of sheets is open, as on a host that draws.
    void startMission(engine::SheetQueue::Aside aside) {
        session.goToMainMenu();
        engine::Runtime::current().sheets().open(aside);
        session.tap("ButtonPlay");
    }

    /// A step and its frame, after which every sheet that waits gets its pixels. Counts each sheet that the frame
    /// shows without pixels, which a real host would have had to make within the frame: of the mission's folder, or
    /// one that had pixels before.
    void step() {
        session.step();
        std::set<const Sheet*> watched;
        for (const engine::Handle<Sheet>& sheet : made)
            watched.insert(sheet.get());
        if (const auto& manager = assetsModel().currentAssetManager) {
            for (const engine::Texture& texture : manager->getTextures(""))
                watched.insert(texture.sheet.get());
        }
        // The host makes what the frame shows and lacks. With `areLettersWatched`, the sheets that have no name, those
        // of the letters, count too: a named picture that the frame lacks was made ahead of the queue being open.
        for (const engine::DrawQuad& quad : session.shell().picture()) {
            if (!quad.sheet || quad.sheet->gpuImage)
                continue;
            const bool isWatched = watched.contains(quad.sheet) || (areLettersWatched && quad.sheet->key.empty()) ||
                                   (arePicturesWatched && !quad.sheet->key.empty());
            if (isWatched)
                ++madeInAFrame;
            quad.sheet->gpuImage = std::make_unique<engine::GpuImage>();
        }
        for (const engine::Handle<Sheet>& sheet : engine::Runtime::current().sheets().waiting()) {
            sheet->gpuImage = std::make_unique<engine::GpuImage>();
            made.emplace_back(sheet);
        }
    }

    template <class Condition>
    void stepUntil(Condition isSo) {
        for (int steps = 0; !isSo(); ++steps) {
            ASSERT_LT(steps, 60 * 60) << "never came";
            step();
        }
    }

    void stepFor(int seconds) {
        for (int steps = 0; steps < seconds * 60; ++steps)
            step();
    }

    /// From play, with the field cleared and the time up.
    void reachTheShowdown() {
        clearField();
        mission().mainSeconds = 41;
        stepUntil([] { return isOverlay(SneakPeek::STATE_MISSION_SHOWDOWN); });
    }

    /// Whether any sheet of the textures whose names begin with `prefix` has its pixels.
    static bool hasPixels(std::string_view prefix) {
        const std::vector<engine::Texture> textures = assetsModel().currentAssetManager->getTextures(prefix);
        return std::any_of(textures.begin(), textures.end(),
                           [](const engine::Texture& texture) { return texture.sheet->gpuImage != nullptr; });
    }

    static bool hasCard(const std::string& key) { return hasPicture(assetsModel().backgroundAssetsDictionary, key); }

    static bool hasPicture(const AtlasMap& pictures, const std::string& key) {
        return pictures.texture(key).sheet->gpuImage != nullptr;
    }

    static bool isOverlay(const SneakPeek::OverlayState& state) { return model().sneakPeek->state == state; }

    std::vector<engine::Handle<Sheet>> made;
    bool areLettersWatched = false;
    /// Every named picture counts, those of the menus and the HUD too.
    bool arePicturesWatched = false;
    int madeInAFrame = 0;
};

constexpr std::string_view VILLAIN = "murkon-level-1-talk-1";
constexpr std::array UNITS{"soldier-patrol", "civilian1-patrol", "tank-patrol", "hit-"};

constexpr engine::SheetQueue::Aside ALL_ASIDE{.drawings = true, .pictures = true};

TEST_F(MissionPicturesTest, EachPictureHasPixelsOnlyAroundTheMomentsThatShowIt) {
    startMission(ALL_ASIDE);
    stepUntil([] { return isOverlay(SneakPeek::STATE_MISSION01_INTRO); });
    EXPECT_TRUE(hasPixels(VILLAIN));
    EXPECT_TRUE(hasPixels("HM_UPDATE_TIPS"));

    bool wereHeldTogether = false;
    bool wereCardsHeld = false;
    stepUntil([&] {
        const bool haveUnits = std::any_of(UNITS.begin(), UNITS.end(), hasPixels);
        wereHeldTogether |= haveUnits && hasPixels(VILLAIN);
        wereCardsHeld |= haveUnits && (hasCard("Showdown") || hasCard("Round2Level1"));
        return isOverlay(SneakPeek::STATE_HIDE);
    });
    EXPECT_FALSE(wereHeldTogether);
    EXPECT_FALSE(wereCardsHeld) << "cards that the intro won't show";
    for (const char* unit : UNITS)
        EXPECT_TRUE(hasPixels(unit)) << unit;
    EXPECT_FALSE(hasPixels(VILLAIN));
    EXPECT_FALSE(hasPixels("mech-")) << "the boss comes much later";

    stepFor(5);
    EXPECT_FALSE(hasPixels("HM_UPDATE_TIPS"));
    for (const char* card : {"Round1Level1", "Round1Level2", "Showdown"})
        EXPECT_FALSE(hasCard(card)) << card;
    EXPECT_TRUE(hasCard("BonusLevel")) << "the bonus level may come at any moment";

    reachTheShowdown();
    stepFor(12);
    EXPECT_TRUE(hasPixels("mech-"));
    EXPECT_TRUE(hasCard("Round1Level2")) << "the next mission's loading card";
    EXPECT_EQ(madeInAFrame, 0);
}

// Letters too are made the first time that a size of them is shown: the villain's lines and the bonus level's count.
TEST_F(MissionPicturesTest, TheTextsOfAMissionFindTheirLettersMadeBehindItsLoadingCard) {
    startMission(ALL_ASIDE);
    stepUntil([] { return isOverlay(SneakPeek::STATE_MISSION01_INTRO); });
    areLettersWatched = true;
    stepUntil([] { return isOverlay(SneakPeek::STATE_HIDE); });
    catchFiveStars();
    stepUntil([] { return isOverlay(SneakPeek::STATE_MISSION_BONUS); });
    stepUntil([] { return isOverlay(SneakPeek::STATE_HIDE); });
    mission().bonusLevelSummary();
    stepUntil([] { return isOverlay(SneakPeek::STATE_MISSION_BONUS_SUMMARY); });
    for (int steps = 0; steps < 60; ++steps)
        step();
    EXPECT_EQ(madeInAFrame, 0);
}

TEST_F(MissionPicturesTest, AHostThatIsNotGivenBackWhatItLetsGoKeepsWhatComesBackButMakesTheBossAtTheShowdown) {
    startMission({.drawings = true, .pictures = true, .freesLetGo = false});
    stepUntil([] { return isOverlay(SneakPeek::STATE_HIDE); });
    stepFor(5);
    EXPECT_TRUE(hasPixels("HM_UPDATE_TIPS"));
    for (const char* card : {"Round1Level2", "Showdown"})
        EXPECT_TRUE(hasCard(card)) << card;
    EXPECT_TRUE(hasPixels(VILLAIN)) << "he talks again at the end";
    EXPECT_FALSE(hasPixels("mech-")) << "the boss comes much later";

    reachTheShowdown();
    stepFor(12);
    EXPECT_TRUE(hasPixels("mech-"));
    EXPECT_EQ(madeInAFrame, 0);
}

// Even where what comes back is kept: the scenery of the missions before, the menus, and the cards of other rounds and
// missions go, and the menus come back behind the game over card.
TEST_F(MissionPicturesTest, AMissionHoldsNothingThatItCantShowAndTheMenusComeBackBeforeTheMainMenu) {
    session.goToMainMenu();
    engine::Runtime::current().sheets().open({.drawings = true, .pictures = true, .freesLetGo = false});
    step();
    const AtlasMap& menus = assetsModel().guiAssetsDictionary;
    ASSERT_TRUE(hasPicture(menus, "BackgroundMainMenu"));
    session.tap("ButtonPlay");
    stepUntil([] { return isOverlay(SneakPeek::STATE_HIDE); });
    reachTheShowdown();
    model().game->setState(ModelLocator::STATE_MISSION_02);
    stepUntil([] { return isOverlay(SneakPeek::STATE_MISSION02_INTRO); });
    stepUntil([] { return isOverlay(SneakPeek::STATE_HIDE); });

    const AtlasMap& first = assetsModel().level01Assets;
    for (const char* key : {"Level1Perspective1", "Level1Perspective4Tree", "BonusLevel1Background", "Level2Clouds"})
        EXPECT_FALSE(hasPicture(first, key)) << key;
    EXPECT_TRUE(hasPicture(first, "GameOver"));
    for (const char* key : {"Level2Clouds", "Level2Background", "Level2BonusBackground"})
        EXPECT_TRUE(hasPicture(assetsModel().level02Assets, key)) << key;
    for (const char* key : {"BackgroundMainMenu", "MainMenuBackgroundClouds", "WelcomeSplash", "MainMenuFrame",
                            "StatIconTank", "ButtonPlay"})
        EXPECT_FALSE(hasPicture(menus, key)) << key;
    for (const char* card : {"Round1Level1", "Round2Level1", "Round1Level2", "Level1StartTip", "ShowdownTip"})
        EXPECT_FALSE(hasCard(card)) << card;
    for (const char* card : {"RedFrame", "Showdown", "BonusLevel", "BonusLevelTip", "Round1Level3"})
        EXPECT_TRUE(hasCard(card)) << card;
    EXPECT_FALSE(hasCard("FlagHilite"));

    arePicturesWatched = true;
    gameModel().health->hit(100);
    stepUntil([] { return model().state == ModelLocator::STATE_MAIN_MENU; });
    stepFor(1);
    EXPECT_TRUE(hasPicture(menus, "BackgroundMainMenu"));
    EXPECT_FALSE(hasPicture(assetsModel().level02Assets, "Level2Background"));
    EXPECT_EQ(madeInAFrame, 0);
}

TEST_F(MissionPicturesTest, ALaterRoundHasItsLoadingCardThroughItsIntro) {
    startMission(ALL_ASIDE);
    stepUntil([] { return isOverlay(SneakPeek::STATE_HIDE); });
    // A later round comes only after a showdown.
    reachTheShowdown();
    gameModel().loop = 2;
    model().game->setState(ModelLocator::STATE_MISSION_01);
    stepUntil([] { return isOverlay(SneakPeek::STATE_MISSION01_INTRO); });
    stepUntil([] { return isOverlay(SneakPeek::STATE_HIDE); });
    EXPECT_FALSE(hasCard("Round2Level1"));
    EXPECT_EQ(madeInAFrame, 0);
}

TEST_F(MissionPicturesTest, AHostThatMakesPixelsInItsFramesHasEveryPictureBeforeTheIntro) {
    // Even one that draws aside: the mission's pictures are decoded.
    startMission({.drawings = true});
    stepUntil([] { return isOverlay(SneakPeek::STATE_MISSION01_INTRO); });
    for (const std::string_view prefix : {VILLAIN, std::string_view("mech-"), std::string_view("HM_UPDATE_TIPS")})
        EXPECT_TRUE(hasPixels(prefix)) << prefix;
    for (const char* unit : UNITS)
        EXPECT_TRUE(hasPixels(unit)) << unit;

    stepUntil([] { return isOverlay(SneakPeek::STATE_HIDE); });
    EXPECT_EQ(madeInAFrame, 0);
}

} // namespace
} // namespace play
