// The part of ScriptedMission that runs once a second.

#include "game/view/component/mission/ScriptedMission.h"

#include "game/model/AssetsModel.h"
#include "game/model/GameModelLocator.h"
#include "game/view/component/MurkonFace.h"
#include "game/view/component/mission/ItemSpawner.h"

namespace game {
namespace {

constexpr int ROUND_PERIOD = 5;
constexpr int STAR_PERIOD = 7;
constexpr Moment SHOWDOWN{Meter::Ring, 4};
/// In the main phase no star falls from here on, so that a bonus level can't come too close to the showdown.
constexpr Moment LAST_STARS{Meter::Face, 6};

Difficulty difficulty() {
    constexpr std::array BY_ROUND{DIFFICULTY_LEVEL_1, DIFFICULTY_LEVEL_2, DIFFICULTY_LEVEL_3, DIFFICULTY_LEVEL_4,
                                  DIFFICULTY_LEVEL_5};
    return BY_ROUND.at(std::min<std::size_t>(gameModel().loop, BY_ROUND.size()) - 1);
}

} // namespace

void ScriptedMission::onTimerTick() {
    AMission::onTimerTick();
    if (isPause())
        return;

    if (isBonus()) {
        enemySpawner->spawnBonus(difficulty());
    } else if (isShowTime()) {
        if (_checkingForEnemies && !enemySpawner->isEnemy()) {
            _checkingForEnemies = false;
            initShowTime();
        }
    } else {
        switchWaves();
        stepMeter(Meter::Ring, static_cast<int>(_script.circularProgressSteps.size()));
        stepMeter(Meter::Face, static_cast<int>(_script.murkonFaceProgressSteps.size()));
        if (!isShowTime())
            spawnByPhase();
    }
}

int ScriptedMission::secondOf(Moment moment) const {
    const int loop = gameModel().loop;
    const int delay = loop > 1 ? 10 * loop : 0;
    return delay + (moment.meter == Meter::Ring ? _script.circularProgressSteps.at(moment.step - 1)
                                                : _script.murkonFaceProgressSteps.at(moment.step - 1));
}

ScriptedMission::WaveOperations ScriptedMission::wave() const {
    if (isMainPhase())
        return {&ASpawner::startSpawning, &ASpawner::spawn};
    if (_wave == 0)
        return {&ASpawner::startSpawningFirstWave, &ASpawner::spawnFirstWave};
    return {&ASpawner::startSpawningSecondWave, &ASpawner::spawnSecondWave};
}

void ScriptedMission::switchWaves() {
    while (!isMainPhase() && mainSeconds >= secondOf(_script.waveEnds[_wave].moment)) {
        sayUnlessBusy(_script.waveEnds[_wave++].line);
        onWaveEnd();
    }
}

void ScriptedMission::stepMeter(Meter meter, int stepCount) {
    for (Moment moment{meter, 1}; moment.step <= stepCount; ++moment.step) {
        if (mainSeconds != secondOf(moment))
            continue;
        if (meter == Meter::Ring)
            gameModel().murkonFace->updateCircularProgress(moment.step);
        else
            gameModel().murkonFace->updateMurkonFace(moment.step);

        for (const Cue& remark : _script.remarks) {
            if (remark.moment == moment)
                sayUnlessBusy(remark.line);
        }
        if (moment == _script.healthPack)
            itemSpawner->spawnHealthPack();
        if (moment == SHOWDOWN) {
            preinitializeShowTime();
            // The enemies' leaving gives the showdown's card time, and the card the boss's pictures and those of the
            // outro after him; the cards of the next load come too.
            assetsModel().claimMissionPictures(levelID, AssetsModel::Cards::OncePlayed);
            askForPictures(UNIT_PICTURES | SHOWDOWN_PICTURES | OUTRO_PICTURES);
        }
    }
}

void ScriptedMission::spawnByPhase() {
    const auto round = [this] { (*enemySpawner.*wave().round)(difficulty()); };
    if (seconds() % ROUND_PERIOD == 0)
        round();
    // A quick player is not left waiting on an empty field.
    if (!enemySpawner->isEnemy())
        round();
    if (seconds() % STAR_PERIOD == 0 && (!isMainPhase() || mainSeconds < secondOf(LAST_STARS)))
        itemSpawner->spawn(difficulty());
}

void ScriptedMission::sayUnlessBusy(const VillainLine& line) {
    if (_isSubtitlesAdded)
        return;
    say(line);
    _isSubtitlesAdded = true;
}

} // namespace game
