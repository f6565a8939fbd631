/*
 * Tests how AssetManager loads atlases and sounds, looks them up by name and has their sheets
 * made. The fixture fills a set of files held in memory; startLoad() queues two folders and
 * records the reported progress, and runSteps() drives the runtime that does the work. Tests that
 * watch the sheet queue open it, and say which sheets to hold back, before they start the load.
 */
#include "engine/assets/AssetManager.h"

#include "support/AssetRig.h"
#include "support/SolidPng.h"

namespace engine {
namespace {

using testing::Each;
using testing::ElementsAre;

std::string atlas(const std::string& records, const std::string& picture = "a.png") {
    return "<TextureAtlas imagePath='" + picture + "'>" + records + "</TextureAtlas>";
}

class AssetManagerTest : public support::AssetRig {
protected:
    AssetManagerTest() {
        files.contents["units/2x/a.png"] = support::solidPng(40, 20, 128);
        // "walk-01" and "wave" share sheet a, so what happens to one texture's sheet happens to
        // the other's.
        files.contents["units/2x/a.xml"] = atlas(R"(
            <SubTexture name="walk-01" x="20" y="0" width="20" height="10" frameX="-4" frameY="-6" frameWidth="60" frameHeight="30"/>
            <SubTexture name="wave" x="0" y="0" width="2" height="2"/>)");
        // "walk-00" lies in the second atlas, so the order of the names differs from the order of
        // the files.
        files.contents["units/2x/b.png"] = support::solidPng(10, 5, 128);
        files.contents["units/2x/b.xml"] =
            atlas(R"(<SubTexture name="walk-00" x="0" y="0" width="8" height="4"/>)", "b.png");
        // Indexing alone creates the entry: ten sounds that exist but have no bytes.
        for (int i = 0; i < 10; ++i)
            files.contents["noises/big bang " + std::to_string(i) + ".ogg"];
    }

    void startLoad() {
        progress.clear();
        // The manager's factor of 2 takes the place of {0}, which gives the folder "units/2x".
        manager->enqueue("units/{0}x");
        manager->enqueue("noises");
        manager->loadQueue({&runtime.stage(), [this](double ratio) { progress.push_back(ratio); }});
    }
    // A load is spread over several steps. Twenty are enough to finish this one, unless a file is
    // late or a sound is still being decoded.
    void runSteps() {
        for (int i = 0; i < 20; ++i)
            runtime.step();
    }
    std::vector<Sheet*> waitingSheets() {
        std::vector<Sheet*> sheets;
        for (const Handle<Sheet>& sheet : runtime.sheets().waiting())
            sheets.push_back(sheet.get());
        return sheets;
    }

    Ref<AssetManager> manager = make<AssetManager>(2, true);
    std::vector<double> progress;
};

TEST_F(AssetManagerTest, FindsTexturesOfAllSheetsInNameOrderAndMeasuresThemByTheFactor) {
    startLoad();
    runSteps();

    const std::vector<Texture> walk = manager->getTextures("walk");
    ASSERT_EQ(walk.size(), 2u);
    // 8 pixels at a factor of 2.
    EXPECT_EQ(walk[0].width, 4);
    // The frame's 60 pixels count, not the 20 that are stored: 60 / 2 = 30.
    EXPECT_EQ(walk[1].width, 30);
    // The negative frame offset is where the stored pixels lie in the frame: 4 / 2 and 6 / 2, with
    // a size of 20 / 2 by 10 / 2.
    EXPECT_EQ(walk[1].content, (Rect{2, 3, 10, 5}));
    // A share of the 40 by 20 sheet: x is 20 / 40, the width 20 / 40 and the height 10 / 20.
    EXPECT_EQ(walk[1].region, (Rect{0.5, 0, 0.5, 0.5}));
    EXPECT_TRUE(walk[1].sheet->isPacked16);
    // getTextures() takes the start of a name, getTexture() the whole of it. No texture is called
    // just "walk", so the result has no sheet and the name is noted as missing.
    EXPECT_FALSE(manager->getTexture("walk").sheet);
    EXPECT_THAT(runtime.missing(), ElementsAre("walk"));
}

TEST_F(AssetManagerTest, ATextureCanMakeItsPixelsAgainAfterItsFilesAndManagerAreGone) {
    startLoad();
    runSteps();
    const Texture wave = manager->getTexture("wave");
    // From here on only the texture keeps its sheet alive, and the sheet has to hold all that it
    // needs to make its pixels.
    manager = nullptr;
    files.contents.clear();

    // The last pixel of the 40 by 20 sheet, which the limit of 2048 leaves at full size.
    EXPECT_EQ(colorAt(wave.sheet->makePixels(2048), 39, 19), 0x80808080);
    const platform::Bitmap limited = wave.sheet->makePixels(16);
    EXPECT_EQ(limited.width, 16);
    EXPECT_EQ(colorAt(limited, 15, 15), 0x80808080);
    // The sounds, unlike the sheet, go when the manager does.
    EXPECT_TRUE(audio.loaded.empty());
}

TEST_F(AssetManagerTest, SheetsHeldBackWaitForAClaimAndTheOthersAreMadeAhead) {
    runtime.sheets().open(true);
    manager->makeWhenClaimed({"wave"});
    startLoad();
    runSteps();
    // Sheet a also holds a walk, but its wave holds it back.
    const Sheet* a = manager->getTexture("wave").sheet.get();
    const Sheet* b = manager->getTexture("walk-00").sheet.get();
    EXPECT_THAT(waitingSheets(), ElementsAre(b));

    // "wav" is enough to claim "wave". Sheet a comes after b because b was already waiting.
    SheetClaim claim = manager->claim({"wav", "walk"});
    EXPECT_THAT(waitingSheets(), ElementsAre(b, a));
    claim.release();
    EXPECT_THAT(waitingSheets(), ElementsAre()) << "a claim lets go of b too";
}

TEST_F(AssetManagerTest, AClaimByNameHasTheLargestSheetsMadeFirst) {
    runtime.sheets().open(true);
    // Holds back every sheet, so none waits until it is claimed.
    manager->makeWhenClaimed([](std::string_view) { return true; });
    startLoad();
    runSteps();
    EXPECT_THAT(waitingSheets(), ElementsAre());

    // Sheet a has 40 x 20 = 800 pixels and b has 10 x 5 = 50, so a goes first, although "walk-00"
    // comes before "walk-01" by name.
    const SheetClaim claim = manager->claim([](std::string_view name) { return name.starts_with("walk"); });
    EXPECT_THAT(waitingSheets(),
                ElementsAre(manager->getTexture("walk-01").sheet.get(), manager->getTexture("walk-00").sheet.get()));
}

TEST_F(AssetManagerTest, ProgressRisesOverStepsAndEndsOnlyWhenEverythingIsReady) {
    files.late = {"noises"};
    audio.isDecoding = true;
    startLoad();
    runSteps();
    EXPECT_THAT(progress, Each(0));

    files.late.clear();
    runtime.step();
    // The file that was late has arrived, but a single step must not load all ten sounds at once.
    EXPECT_LT(audio.loaded.size(), 10u);
    runSteps();
    // Sounds that are still being decoded hold the ratio below 1.
    EXPECT_LT(progress.back(), 1);

    audio.isDecoding = false;
    runSteps();
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // The steps go on after the load has ended, and must not report the end again.
    EXPECT_EQ(std::count(progress.begin(), progress.end(), 1), 1);
}

TEST_F(AssetManagerTest, PlaysSoundsByName) {
    startLoad();
    runSteps();
    EXPECT_TRUE(manager->playSound("big bang 3"));
    EXPECT_TRUE(manager->playSound("big bang 4", 3));
    // A sound needs its whole name; the start that all ten share plays nothing.
    EXPECT_FALSE(manager->playSound("big bang"));
    EXPECT_THAT(audio.played, ElementsAre("noises/big bang 3.ogg x1", "noises/big bang 4.ogg x3"));
}

TEST_F(AssetManagerTest, APurgeFromInsideAReportEndsTheLoad) {
    int reports = 0;
    manager->enqueue("noises");
    // The purge runs while the manager is in the middle of its own report. The load must neither
    // report nor load anything after it.
    manager->loadQueue({&runtime.stage(), [&](double) {
                            ++reports;
                            manager->purge();
                        }});
    runSteps();
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(audio.loaded.empty());
}

TEST_F(AssetManagerTest, ADamagedFileIsNamed) {
    const auto sound = files.contents;
    const std::string png = sound.at("units/2x/a.png");
    std::string flipped = png;
    // One changed bit before the closing IEND chunk, which takes the last 12 bytes. The length
    // stays right, so only the data can give the damage away.
    flipped[png.size() - 20] ^= 1;
    // 200000 elements, each inside the last and none closed: a parser that calls itself for each
    // level could run out of stack.
    std::string bottomless;
    for (int i = 0; i < 200000; ++i)
        bottomless += "<a>";

    // Each case replaces one file and expects the error to name it. An atlas is to blame for its
    // own entries: a picture outside the folder, a region that ends at 39 + 2 = 41 on a sheet 40
    // wide, a position that is no number, a height left out.
    const std::pair<const char*, std::string> cases[] = {
        {"units/2x/a.png", ""},
        {"units/2x/a.png", png.substr(0, png.size() - 1)},
        {"units/2x/a.png", flipped},
        {"units/2x/a.xml", ""},
        {"units/2x/a.xml", sound.at("units/2x/a.xml").substr(0, 90)},
        {"units/2x/a.xml", bottomless},
        {"units/2x/a.xml", atlas("", "../../secret.png")},
        {"units/2x/a.xml", atlas("<SubTexture name='n' x='39' y='0' width='2' height='2'/>")},
        {"units/2x/a.xml", atlas("<SubTexture name='n' x='nan' y='0' width='2' height='2'/>")},
        {"units/2x/a.xml", atlas("<SubTexture name='n' x='0' y='0' width='2'/>")},
    };
    for (const auto& [path, bytes] : cases) {
        // Starts again from intact files and a new manager, so each case has one damaged file and
        // nothing left of the last failure.
        files.contents = sound;
        files.contents[path] = bytes;
        manager = make<AssetManager>(2);
        startLoad();
        EXPECT_THAT([&] { manager->advanceTime(); }, failsNaming(path)) << bytes.substr(0, 120);
    }
}

} // namespace
} // namespace engine
