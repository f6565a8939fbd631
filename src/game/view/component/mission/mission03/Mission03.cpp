/*
 * Describes one mission as data and builds its underwater scene. SCRIPT gives ScriptedMission the
 * spoken lines, progress steps, sounds and overlay states, and the overrides supply what data
 * cannot: atlases, pools, rows and spawners. buildScene stores _background, which showBonusScene
 * later hides, so the scene must be built before a bonus scene is shown.
 */
#include "game/view/component/mission/mission03/Mission03.h"

#include "game/model/AssetsModel.h"
#include "game/model/ModelLocator.h"
#include "game/util/Layout.h"
#include "game/util/MathUtils.h"
#include "game/view/component/mission/mission03/Mission03Spawners.h"

namespace game {
namespace {

constexpr Cue WAVE_ENDS[] = {
    {{Meter::Face, 3}, {"mechaniczne rekiny do boju", "- Mechanical sharks attack!", 350, 2.5s}},
    {{Meter::Face, 5}, {"uboty do ataku", "- Submarines attack!", 250, 2.5s}},
};

// These share the meters with WAVE_ENDS and the health pack. Wave ends take face steps 3 and 5,
// remarks take ring 1 and faces 2 and 6, and the health pack takes ring 3, so no step carries two
// cues.
constexpr Cue REMARKS[] = {
    {{Meter::Ring, 1}, {"naprzod chopcy do ataku", "- Let’s move it boys!", 280, 2.5s}},
    {{Meter::Face, 2}, {"plyniemy po ciebie", "- We are coming to get you!", 320, 2.5s}},
    {{Meter::Face, 6}, {"3 posmakuj mojej torpedy v2", "- Taste my torpedoes!", 280, 2.5s}},
};

constexpr MissionScript SCRIPT{
    .levelID = 3,
    .textureFolder = "textureslevel3/{0}x",
    .soundFolder = "level3s",
    .intro = SneakPeek::STATE_MISSION03_INTRO,
    .outroWin = SneakPeek::STATE_MISSION03_OUTRO_WIN,
    .outroLose = SneakPeek::STATE_MISSION03_OUTRO_LOSE,
    .bonusStatId = StatIds::BONUS_LEVEL_3,
    .circularProgressSteps = {13, 26, 39, 62},
    .murkonFaceProgressSteps = {9, 20, 32, 36, 40, 44, 48, 62},
    .waveEnds = WAVE_ENDS,
    .remarks = REMARKS,
    .healthPack = {Meter::Ring, 3},
    .startLine = {"nurkowie do ataku", "- Divers attack!", 240, 3s},
    .showdownLine = {"zobaczymy jaki z ciebie twardziel", "- We shall see how tough you are!", 400, 2.5s},
    .taunts = {{
        {"no i sie doigrales", "- That’s it!", 170, 2.5s},
        {"pojdziesz na dno", "- You will go down!", 230, 2.5s},
        {"to twoja matka czy kuter rybacki", "- Is it your mother or a a fishing cutter?", 500, 2.5s},
    }},
    .heavyHitSound = levelSound("wybuch"),
    .music = levelSound("background level 3", 3),
    .bonusMusic = sharedSound("ambient morze", 10),
    .musicAfterBonus = levelSound("background level 3", 10),
    .musicAfterPause = levelSound("ambient morze", 10),
};

} // namespace

// The overlay changes state in the body, once the base has received the script and this level's
// asset manager.
Mission03::Mission03() : ScriptedMission(SCRIPT, assetsModel().aManagerLevel3) {
    model().sneakPeek->setState(SneakPeek::STATE_MISSION03_PREINITIALIZE);
}

// The atlases are built only while the map is empty, so a call that finds them filled leaves them
// as they are.
void Mission03::prepareAtlases() {
    if (assetsModel().level03Assets.isEmpty())
        assetsModel().prepareLevel03assets();
}

// The octopus and the whale have no pool size; their getters are called here and the results
// dropped. Each line needs its partner in purgePools, so a new kind must be added to both.
void Mission03::initializePools() {
    AssetsModel& assets = assetsModel();
    assets.initializeDiverPool(20);
    assets.initializeSubmarinePool(10);
    assets.initializeCivilian3BonusPool(10);
    assets.initializeMurkonSubmarine();
    assets.initializeSteelDiverPool(10);
    assets.getOctopus();
    assets.initializeSoldierBonusPool(20);
    assets.getWhale();
}

void Mission03::purgePools() {
    AssetsModel& assets = assetsModel();
    assets.purgeDiverPool();
    assets.purgeSteeldiverPool();
    assets.purgeSubmarinePool();
    assets.purgeCivilian3BonusPool();
    assets.purgeMurkonSubmarine();
    assets.purgeOctopus();
    assets.purgeWhale();
    assets.purgeSoldierBonusPool();
}

void Mission03::buildScene() {
    const AtlasMap& pictures = assetsModel().level03Assets;
    // A little larger than the screen, so that no edge shows a seam.
    _background = addScenery(*this, pictures.image("Level3Background"));
    MathUtils::scaleProportionalByWidth(*_background, screenWidth() + scaled(2));
    // Has to follow the scaling, because it uses the scaled height. The left edge starts 2 design
    // pixels outside the screen, and the bottom edge ends 1 below it.
    _background->moveTo({scaled(-2), screenHeight() - _background->height() + scaled(1)});

    // Six rows match the six lane heights of the enemy spawner. The animals get only rows[0],
    // which they share with the units of that lane.
    const std::vector<Ref<Sprite>> rows = addRows(6);
    addScenerySpawner(make<Mission03AFXSpawner>(), {rows[0]});
    addEnemySpawner(make<Mission03EnemySpawner>(), rows);
    alignBottom(*addScenery(*_bonusLevelContainer, pictures.image("Level3BonusBackground")));
}

void Mission03::showBonusScene(bool isShown) {
    ScriptedMission::showBonusScene(isShown);
    // The sea picture lies on the mission itself, outside the bonus container, so it has to be
    // switched separately.
    _background->visible = !isShown;
}

} // namespace game
