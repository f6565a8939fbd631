/*
 * Supplies the second mission's script and scene. The constructor passes the script to the base
 * class and shows a loading card, and the overrides load the atlas, fill and empty the pools and
 * build the scene. A single background as wide as the screen lies behind the rows, an enemy
 * spawner is the one spawner added here, and the clouds are switched together with the bonus
 * scene.
 */
#include "game/view/component/mission/mission02/Mission02.h"

#include "game/model/AssetsModel.h"
#include "game/model/ModelLocator.h"
#include "game/util/Layout.h"
#include "game/util/MathUtils.h"
#include "game/view/component/mission/mission02/Mission02EnemySpawner.h"

namespace game {
namespace {

constexpr Cue WAVE_ENDS[] = {
    {{Meter::Face, 2}, {"atak rakietowy", "- Missile attack!", 220, 2.5s}},
    {{Meter::Face, 5}, {"bombowce do ataku", "- Bombers attack!", 200, 2.5s}},
};

// The Face remarks, at 3 and 6, each come one step after a wave end, at 2 and 5.
constexpr Cue REMARKS[] = {
    {{Meter::Ring, 1}, {"strzelajcie chlopcy strzelajcie", "- Shoot him boys!", 210, 2.5s}},
    {{Meter::Face, 3}, {"osmalimy wam piorka", "- We will smoke your feathers!", 380, 3s}},
    {{Meter::Face, 6}, {"bomby w dol", "- Bombs away!", 200, 3s}},
};

constexpr Sound MUSIC = levelSound("back music", 10);

// introTalk is left out and so keeps its default. Both step lists end at 62, and the bonus has
// music of its own, after which MUSIC returns.
constexpr MissionScript SCRIPT{
    .levelID = 2,
    .textureFolder = "textureslevel2/{0}x",
    .soundFolder = "level2s",
    .intro = SneakPeek::STATE_MISSION02_INTRO,
    .outroWin = SneakPeek::STATE_MISSION02_OUTRO_WIN,
    .outroLose = SneakPeek::STATE_MISSION02_OUTRO_LOSE,
    .bonusStatId = StatIds::BONUS_LEVEL_2,
    .circularProgressSteps = {13, 26, 39, 62},
    .murkonFaceProgressSteps = {9, 20, 32, 36, 40, 44, 48, 62},
    .waveEnds = WAVE_ENDS,
    .remarks = REMARKS,
    .healthPack = {Meter::Ring, 3},
    .startLine = {"helikoptery do ataku", "- Helicopters attack!", 260, 3s},
    .showdownLine = {"to moje niebo", "- This sky is mine!", 240, 3s},
    .taunts = {{
        {"zegnaj frajerze", "- Goodbye loser!", 240, 3s},
        {"uwielbiam zapach", "- I love the smell of destruction in the morning", 560, 3s},
        {"twoj koniec jest bliski", "- Your end is near!", 260, 3s},
    }},
    .heavyHitSound = levelSound("wybuch"),
    .music = MUSIC,
    .bonusMusic = levelSound("SAMOLOT_LOTNISKO", 10),
    .musicAfterBonus = MUSIC,
    .musicAfterPause = MUSIC,
};

} // namespace

Mission02::Mission02() : ScriptedMission(SCRIPT, assetsModel().aManagerLevel2) {
    // The same card serves every round.
    model().sneakPeek->setState(SneakPeek::STATE_MISSION02_PREINITIALIZE);
}

void Mission02::prepareAtlases() {
    // An atlas that is already loaded is kept.
    if (assetsModel().level02Assets.isEmpty())
        assetsModel().prepareLevel02assets();
}

// Each pool filled here is emptied in purgePools; keep the two lists in step.
void Mission02::initializePools() {
    AssetsModel& assets = assetsModel();
    assets.initializeCivilian2BonusPool(10);
    assets.initializeHelicopterPool(10);
    assets.initializeVietnamPool(10);
    assets.initializePlanePool(4);
    assets.initializeStorkPool(4);
    assets.initializeMegacopter();
    assets.initializeBomberPool(10);
    assets.initializeBombPool(10);
    assets.initializeSoldierBonusPool(20);
}

void Mission02::purgePools() {
    AssetsModel& assets = assetsModel();
    assets.purgeCivilian2BonusPool();
    assets.purgeHelicopterPool();
    assets.purgeVietnamPool();
    assets.purgePlanePool();
    assets.purgeStorkPool();
    assets.purgeMegacopter();
    assets.purgeBomberPool();
    assets.purgeBombPool();
    assets.purgeSoldierBonusPool();
}

void Mission02::buildScene() {
    const AtlasMap& pictures = assetsModel().level02Assets;
    addClouds(pictures.image("Level2Clouds"), 50, 1);
    const auto background = addScenery(*this, pictures.image("Level2Background"));
    // Scaling comes before aligning because it changes the height: a 1000 by 600 picture on a
    // screen 2000 wide becomes 1200 tall.
    MathUtils::scaleProportionalByWidth(*background, screenWidth());
    alignBottom(*background);

    addEnemySpawner(make<Mission02EnemySpawner>(), addRows(6));
    alignBottom(*addScenery(*_bonusLevelContainer, pictures.image("Level2BonusBackground")));
}

void Mission02::showBonusScene(bool isShown) {
    ScriptedMission::showBonusScene(isShown);
    // Leaving the bonus scene, with isShown false, brings the clouds back.
    _clouds->visible = !isShown;
}

} // namespace game
