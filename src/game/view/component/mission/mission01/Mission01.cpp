/*
 * Supplies the first mission's script and builds its scene from stacked rows. The constructor
 * hands the script to ScriptedMission and puts up a loading card chosen by the round; the
 * overrides load the atlas, fill and empty the pools, build the rows and start the spawners. The
 * atlas has to be loaded before buildScene takes pictures from it, and buildScene has to add the
 * spawners before startField uses them.
 */
#include "game/view/component/mission/mission01/Mission01.h"

#include "game/util/Layout.h"
#include "game/view/Main.h"
#include "game/view/component/mission/mission01/Mission01Spawners.h"

namespace game {
namespace {

constexpr Cue WAVE_ENDS[] = {
    {{Meter::Face, 3}, {"czolgi do boju", "- Tank attack!", 210, 2.5s}},
};

constexpr Cue REMARKS[] = {
    {{Meter::Ring, 1}, {"gasic ich", "- Take him down!", 220, 2.5s}},
    {{Meter::Ring, 3}, {"ognia ognia", "- Fire! Fire!", 160, 2.5s}},
};

constexpr Sound MUSIC = levelSound("1_LAKA", 10);

// Designated initializers must follow the order in which MissionScript declares its members. Both
// step lists rise and end at the same value, 42.
constexpr MissionScript SCRIPT{
    .levelID = 1,
    .textureFolder = "textureslevel1/{0}x",
    .soundFolder = "level1s",
    .intro = SneakPeek::STATE_MISSION01_INTRO,
    .introTalk = "murkon-level-1-talk-1",
    .outroWin = SneakPeek::STATE_MISSION01_OUTRO_WIN,
    .outroLose = SneakPeek::STATE_MISSION01_OUTRO_LOSE,
    .bonusStatId = StatIds::BONUS_LEVEL_1,
    .circularProgressSteps = {10, 20, 31, 42},
    .murkonFaceProgressSteps = {10, 18, 22, 26, 30, 34, 38, 42},
    .waveEnds = WAVE_ENDS,
    .remarks = REMARKS,
    .healthPack = {Meter::Face, 6},
    .startLine = {"do ataku glupcy", "- Attack! You fools!", 260, 3s},
    .showdownLine = {"wszystko musze robic sam", "- I have to do everything myslef!", 380, 3s},
    .taunts = {{
        {"moja babcia lepiej strzela", "- My grandmother shoots better than that!", 520, 3s},
        {"najpierw", "- I am going to destroy this village and then the whole caountry!", 760, 3s},
        {"moje jaja sa slodsze niz wasze jablka", "- My nuts are sweeter than your apples!", 500, 3s},
    }},
    .heavyHitSound = levelSound("trafienie gracza przez czolg"),
    .music = MUSIC,
    .bonusMusic = MUSIC,
    .musicAfterBonus = MUSIC,
    .musicAfterPause = MUSIC,
};

/// The last one serves every later round too.
constexpr std::array LOADING_CARDS{
    SneakPeek::STATE_MISSION01_PREINITIALIZE, SneakPeek::STATE_MISSION01_PREINITIALIZE_LOOP_2,
    SneakPeek::STATE_MISSION01_PREINITIALIZE_LOOP_3, SneakPeek::STATE_MISSION01_PREINITIALIZE_LOOP_4};

/// How far above the bottom of the screen each row begins. The two nearest stand on the bottom edge instead.
constexpr std::array<double, 8> ROW_TOPS{0, 0, 125, 290, 360, 365, 410, 590};

/// Something that stands in front of a row's units.
struct Prop {
    const char* key;
    std::size_t row;
    Point position;
};

// Positions are design units in the row's own coordinates: the tree of row 4 is placed 20 above
// that row's origin.
constexpr Prop PROPS[] = {
    {"Level1Perspective4Tree", 4, {730, -20}},
    {"Level1Perspective6Tree", 6, {440, -80}},
    {"Level1AppleContainer", 6, {880, 44}},
    {"Level1Well", 6, {220, 20}},
};

} // namespace

Mission01::Mission01() : ScriptedMission(SCRIPT, assetsModel().aManagerLevel1) {
    // Round 1 gives index 0, and round 6 gives min(6, 4) - 1 = 3. The loop has to be at least 1: a
    // 0 would wrap round and make at() throw.
    model().sneakPeek->setState(LOADING_CARDS.at(std::min<std::size_t>(gameModel().loop, LOADING_CARDS.size()) - 1));
}

void Mission01::prepareAtlases() {
    if (assetsModel().level01Assets.isEmpty())
        assetsModel().prepareLevel01assets();
    model().main->hideAd();
}

void Mission01::initializePools() {
    model().main->hideAd();
    AssetsModel& assets = assetsModel();
    // purgePools releases the same set, so a pool added here needs its counterpart there.
    assets.initializeHsmokePool(2);
    assets.initializeSoldierPool(20);
    assets.initializeTankPool(20);
    assets.initializeSSoldierPool(8);
    assets.initializeSoldierBonusPool(20);
    assets.initializeCivilianBonusPool(10);
    assets.initializeMech();
    assets.initializeCivilianPool(20);
    assets.initializeChickenPool(15);
    assets.getDuck();
}

void Mission01::purgePools() {
    AssetsModel& assets = assetsModel();
    assets.purgeHsmoke();
    assets.purgeSoldierPool();
    assets.purgeTankPool();
    assets.purgeSSoldierPool();
    assets.purgeSoldierBonusPool();
    assets.purgeCivilianBonusPool();
    assets.purgeMech();
    assets.purgeCivilianPool();
    assets.purgeChickenPool();
    assets.purgeDuck();
}

void Mission01::buildScene() {
    const AtlasMap& pictures = assetsModel().level01Assets;
    addClouds(pictures.image("Level2Clouds"), -300, 0.4);

    const std::vector<Ref<Sprite>> rows = makeRows(7);
    // Added from far to near, so that nearer rows are drawn over farther ones. With seven rows,
    // number 7 has no entry in rows and gets a bare sprite, while 6 to 1 take their own.
    for (std::size_t number = rows.size(); number > 0; --number) {
        // The farthest row is only a picture.
        const Ref<Sprite> row = addChild(number < rows.size() ? rows[number] : make<Sprite>());
        addScenery(*row, pictures.image("Level1Perspective" + std::to_string(number)));
        // Row 1 is placed by its height, so its picture has to be in it already; its lower edge
        // ends one design unit below the screen. Row 4 begins 360 above the bottom.
        row->y = screenHeight() - (number == 1 ? row->height() - scaled(1) : scaled(ROW_TOPS.at(number)));
        for (const Prop& prop : PROPS) {
            // The prop goes into the mission rather than the row, so it lies over units that enter
            // the row later. The transform needs the row's y to be set already.
            if (prop.row == number)
                addScenery(*this, pictures.image(prop.key))->moveTo(row->transform().apply(scaled(prop.position)));
        }
    }
    // Row 0 has no picture to take a height from, so it shares the y of row 1.
    addChild(rows[0])->y = rows[1]->y;

    addEnemySpawner(make<Mission01EnemySpawner>(), rows);
    // The order matters: the spawner finds row 6 at index 0 and row 4 at index 1.
    addScenerySpawner(make<Mission01AFXSpawner>(), {rows[6], rows[4]});

    _bonusLevelContainer->addChild(makeScreenQuad(SKY))->touchable = false;
    addScenery(*_bonusLevelContainer, pictures.image("BonusLevel1Background"));
}

void Mission01::startField() {
    // The duck stays behind everyone who walks past its pond.
    AFXSpawner->startSpawningAFX();
    enemySpawner->startSpawningFirstWave();
}

void Mission01::onWaveEnd() {
    // The sound follows two seconds after the wave ends.
    JUGGLER->delayCall(2s, {this, playGasiennica});
}

void Mission01::playGasiennica() {
    playSound(levelSound("gasiennica"));
}

} // namespace game
