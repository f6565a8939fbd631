#include "game/view/component/mission/ScriptedMission.h"

#include "engine/Runtime.h"
#include "game/model/AssetsModel.h"
#include "game/model/GameModelLocator.h"
#include "game/model/ModelLocator.h"
#include "game/util/Layout.h"
#include "game/util/MathUtils.h"
#include "game/view/component/mission/ItemSpawner.h"
#include "game/view/component/mission/ShowdownJudge.h"
#include "game/view/component/mission/overlay/BonusScreens.h"

namespace game {
namespace {

/// Pictures that a mission shows only in some phases, by the beginnings of their names, the first that fits: each is
/// made ahead of those phases and let go in the others. The villain talks in the outros, and in the intros of the
/// missions whose script says so. Every other picture of the mission's folder is a unit's, or goes with the units.
struct PhasePicture {
    std::string_view prefix;
    unsigned phases;
};

constexpr unsigned INTRO = ScriptedMission::INTRO_PICTURES;
constexpr unsigned TALK = ScriptedMission::INTRO_TALK_PICTURES;
constexpr unsigned SHOWDOWN = ScriptedMission::SHOWDOWN_PICTURES;
constexpr unsigned OUTRO = ScriptedMission::OUTRO_PICTURES;
constexpr unsigned UNITS = ScriptedMission::UNIT_PICTURES;
constexpr unsigned ALL_PHASES = INTRO | TALK | SHOWDOWN | OUTRO | UNITS;

constexpr PhasePicture PHASE_PICTURES[] = {
    {"murkon-level-", OUTRO},        {"murkon-cry-", OUTRO}, {"HM_UPDATE_TIPS", INTRO | SHOWDOWN},
    {"boss-tip", INTRO | SHOWDOWN},  {"mech-", SHOWDOWN},    {"helicopter-boss-", SHOWDOWN},
    {"murkon-submarine-", SHOWDOWN},
};

unsigned phasesOf(std::string_view name, std::string_view introTalk) {
    if (!introTalk.empty() && name.starts_with(introTalk))
        return TALK | OUTRO;
    for (const PhasePicture& picture : PHASE_PICTURES) {
        if (name.starts_with(picture.prefix))
            return picture.phases;
    }
    return UNITS;
}

/// A host that makes pixels away from its frames, its pictures' and its drawings' alike, makes each picture ahead of
/// its phases. Any other makes them all behind the loading card, since making one in play would hold a frame up there:
/// the units' as they load, and the rest once they have.
bool isMadeAside() {
    const SheetQueue& sheets = Runtime::current().sheets();
    return sheets.areDrawingsMadeAside() && sheets.arePicturesMadeAside();
}

/// The pictures and cards that a mission shows again later, the villain's among them, are let go until then only where
/// that gives their memory back; elsewhere making them again would hold more than keeping them.
bool letsGoWhatComesBack() {
    return isMadeAside() && Runtime::current().sheets().freesLetGo();
}

} // namespace

ScriptedMission::ScriptedMission(const MissionScript& script, Ref<AssetManager>& managerSlot)
    : AMission(script.levelID), _script(script), _manager(managerSlot) {}

void ScriptedMission::prepareAsset() {
    prepareAtlases();
    assetsModel().claimLevelPictures(levelID);
    assetsModel().claimMissionPictures(levelID);
    // And the letters of the texts that only a mission shows, since the frame that first showed one would make them.
    for (const TextStyle& style : {subtitleStyle(), BonusScreens::countStyle()})
        TextField::makeAhead(style);
    const int factor = AssetsModel::scaleFactor();
    assetsModel().currentAssetManager = _manager = make<AssetManager>(factor, factor == 1);
    const unsigned heldBack = isMadeAside() ? ALL_PHASES : ALL_PHASES & ~UNITS;
    _manager->makeWhenClaimed([heldBack, talk = _script.introTalk](std::string_view picture) {
        return (phasesOf(picture, talk) & heldBack) != 0;
    });
    _manager->enqueue(std::string(_script.textureFolder));
    _manager->enqueue(std::string(_script.soundFolder));
    _manager->loadQueue({this, [this](double ratio) {
                             if (ratio < 1)
                                 return;
                             initializePools();
                             assetsModel().initializeShots();
                             assetsModel().initializeExplosion();
                             // Behind the loading card, like the rest. Where the villain talks in the intro, the
                             // units' pictures wait until he has spoken, so that his and theirs are not held at once.
                             // The boss's and the outro's wait for the showdown.
                             askForPictures(INTRO_PICTURES | INTRO_TALK_PICTURES |
                                            (_script.introTalk.empty() ? UNIT_PICTURES : NO_PICTURES));
                             init();
                         }});
    device().debug("preparing level assets");
}

void ScriptedMission::init() {
    AMission::init();
    visible = false;
    buildScene();

    itemSpawner = make<ItemSpawner>();
    itemSpawner->spawnContainers = {addChild(make<Sprite>())};
    addChild(_bonusLevelContainer)->addChild(_bonusLevelSpawnContainer);
    _bonusLevelContainer->visible = false;
    model().backgroundAssetsReady = true;
}

std::vector<Ref<Sprite>> ScriptedMission::makeRows(std::size_t count) {
    std::vector<Ref<Sprite>> rows;
    for (std::size_t number = 0; number < count; ++number)
        rows.emplace_back(make<Sprite>())->name = rowName(number);
    return rows;
}

std::vector<Ref<Sprite>> ScriptedMission::addRows(std::size_t count) {
    std::vector<Ref<Sprite>> rows = makeRows(count);
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        addChild(*row);
    return rows;
}

void ScriptedMission::addEnemySpawner(const Ref<ASpawner>& spawner, std::vector<Ref<Sprite>> rows) {
    spawner->spawnContainers = std::move(rows);
    spawner->spawnContainers.push_back(_bonusLevelSpawnContainer);
    enemySpawner = addChild(spawner);
}

void ScriptedMission::addScenerySpawner(const Ref<ASpawner>& spawner, std::vector<Ref<Sprite>> rows) {
    spawner->spawnContainers = std::move(rows);
    AFXSpawner = addChild(spawner);
}

Ref<Image> ScriptedMission::addScenery(Sprite& parent, const Ref<Image>& picture) {
    picture->touchable = false;
    return parent.addChild(picture);
}

void ScriptedMission::addClouds(const Ref<Image>& clouds, double top, double speed) {
    _clouds = addScenery(*this, clouds);
    MathUtils::scaleProportionalByWidth(*_clouds, screenWidth());
    _clouds->y = scaled(top);
    _cloudsScrollSpeed = scaled(speed);
}

void ScriptedMission::advanceTime() {
    if (_clouds)
        scrollClouds(*_clouds, _cloudsScrollSpeed);
}

void ScriptedMission::initStartMission() {
    AMission::initStartMission();
    model().sneakPeek->setState(_script.intro);
}

void ScriptedMission::askForPictures(unsigned phases) {
    if (!isMadeAside())
        phases = ALL_PHASES;
    _picturePhases = phases;
    _phasePictures = _manager->claim([phases, talk = _script.introTalk](std::string_view picture) {
        return (phasesOf(picture, talk) & phases) != 0;
    });
}

void ScriptedMission::villainHasSpoken() {
    // Made while the intro goes on, in the room that his pictures and the cards that it won't show leave.
    if (!letsGoWhatComesBack())
        return askForPictures(_picturePhases | UNIT_PICTURES);
    assetsModel().claimMissionPictures(levelID, AssetsModel::Cards::OfTheIntro);
    askForPictures((_picturePhases & ~INTRO_TALK_PICTURES) | UNIT_PICTURES);
}

void ScriptedMission::startMission() {
    AMission::startMission();
    // The intro's pictures and the cards go until the showdown or the player's end brings them back, seconds before
    // any of them shows again. The intro's cards never come back.
    if (!letsGoWhatComesBack()) {
        askForPictures(_picturePhases | UNIT_PICTURES);
        assetsModel().claimMissionPictures(levelID, AssetsModel::Cards::OncePlayed);
    } else {
        askForPictures(UNIT_PICTURES);
        assetsModel().claimMissionPictures(levelID, AssetsModel::Cards::None);
    }
    startField();
    itemSpawner->startSpawning();
    say(_script.startLine);
    playMusic(_script.music);
}

void ScriptedMission::startField() {
    enemySpawner->startSpawningFirstWave();
    if (AFXSpawner)
        AFXSpawner->startSpawningAFX();
}

void ScriptedMission::resumeGame() {
    if (isPlayPaused())
        playMusic(_script.musicAfterPause);
    AMission::resumeGame();
}

void ScriptedMission::preinitializeBonusLevel() {
    AMission::preinitializeBonusLevel();
    if (isBonus())
        model().sneakPeek->setState(SneakPeek::STATE_MISSION_BONUS);
}

void ScriptedMission::initBonusLevel() {
    AMission::initBonusLevel();
    showBonusScene(true);
    playMusic(_script.bonusMusic);
}

void ScriptedMission::bonusLevelComplete() {
    AMission::bonusLevelComplete();
    gameModel().updateBonusLevelStats(_script.bonusStatId, gameModel().currentBonusLevelScore);
    (*enemySpawner.*wave().start)();
    showBonusScene(false);
    playMusic(_script.musicAfterBonus);
}

void ScriptedMission::showTime() {
    AMission::showTime();
    say(_script.showdownLine);
}

void ScriptedMission::stopTargeting() {
    AMission::stopTargeting();
    AEnemy& boss = *gameModel().currentBoss.get();
    const Rect mark = targeting().circleComplete().stageBounds();
    switch (judgeShot(mark.overlaps(vulnerablePart(boss.targetBox(), boss.patrolSide)), targetingTime())) {
    case Verdict::HardHit:
        boss.hardHit();
        playSound(_script.heavyHitSound);
        maybeTaunt();
        break;
    case Verdict::Perfect:
        playSound(_script.heavyHitSound);
        playSound(sharedSound("perfect"));
        boss.perfect();
        break;
    case Verdict::Miss:
        playSound(sharedSound("wystrzal ciezkie dzialo"));
        playSound(sharedSound("you missed"));
        break;
    case Verdict::Discharge:
        _launchingSound = startSound(sharedSound("rozladowanie dziala"));
        break;
    }
}

void ScriptedMission::maybeTaunt() {
    if (!chance(0.5) || _tauntCooldown)
        return;
    _tauntCooldown = JUGGLER->delayCall(3s, {});
    if (isBossKilled)
        return;
    const double roll = MathUtils::randomRange(0, 1);
    const VillainLine& taunt = _script.taunts.at(roll < 0.4 ? 0 : roll < 0.7 ? 1 : 2);
    startSound(levelSound(taunt.voice));
    showSubtitles(taunt.text, taunt.bandWidth, taunt.duration);
}

void ScriptedMission::say(const VillainLine& line) {
    playSound(levelSound(line.voice));
    showSubtitles(line.text, line.bandWidth, line.duration);
}

void ScriptedMission::initLevelComplete() {
    AMission::initLevelComplete();
    model().sneakPeek->setState(_script.outroWin);
}

void ScriptedMission::levelComplete() {
    AMission::levelComplete();
    model().nextLevel(levelID);
}

void ScriptedMission::onPlayerKilled() {
    AMission::onPlayerKilled();
    assetsModel().claimMissionPictures(levelID, AssetsModel::Cards::OncePlayed);
    // The villain talks after the two seconds of dying.
    askForPictures(_picturePhases | OUTRO_PICTURES);
}

void ScriptedMission::initGameOver() {
    AMission::initGameOver();
    model().sneakPeek->setState(_script.outroLose);
}

void ScriptedMission::garbage() {
    AMission::garbage();
    purgePools();
    AssetsModel& assets = assetsModel();
    assets.purgeShots();
    assets.purgeTargeting();
    assets.purgeExplosion();
    assets.releaseLevelPictures();
    _manager->purge();
    assets.currentAssetManager = nullptr;
}

} // namespace game
