#pragma once

#include "engine/assets/AssetManager.h"
#include "game/view/component/mission/AMission.h"
#include "game/view/component/mission/MissionScript.h"

namespace game {

/// What the three missions have in common: the load, the timeline, the villain's lines and the judging of the
/// showdown, all run from a MissionScript. A mission adds its units and its scene.
class ScriptedMission : public AMission {
public:
    /// Phases that show pictures of their own, which are made ahead of them and let go in the others. The intro's
    /// talk is the villain's, and the units' pictures are wanted from the end of that talk to the mission's end.
    enum PicturePhase : unsigned {
        NO_PICTURES = 0,
        INTRO_PICTURES = 1,
        SHOWDOWN_PICTURES = 2,
        OUTRO_PICTURES = 4,
        INTRO_TALK_PICTURES = 8,
        UNIT_PICTURES = 16,
    };

    void prepareAsset() override;
    void initStartMission() override;
    void startMission() override;
    void preinitializeBonusLevel() override;
    void initBonusLevel() override;
    void bonusLevelComplete() override;
    void showTime() override;
    void initLevelComplete() override;
    void levelComplete() override;
    void onPlayerKilled() override;
    void initGameOver() override;
    void garbage() override;
    void villainHasSpoken() override;

    const MissionScript& script() const { return _script; }

protected:
    /// `managerSlot` is the registry's slot for this level's asset manager.
    ScriptedMission(const MissionScript& script, Ref<AssetManager>& managerSlot);

    /// Builds the level's pictures, unless an earlier run of the mission has.
    virtual void prepareAtlases() = 0;
    virtual void initializePools() = 0;
    virtual void purgePools() = 0;
    /// Adds the scenery, the depth rows and the spawners that fill them. The pickups and the bonus scene go on top.
    virtual void buildScene() = 0;
    /// Brings the first wave and then the scenery. Within a row, what enters later stands in front.
    virtual void startField();
    virtual void onWaveEnd() {}
    virtual void showBonusScene(bool isShown) { _bonusLevelContainer->visible = isShown; }

    /// Makes the depth rows, nearest first, without adding them.
    static std::vector<Ref<Sprite>> makeRows(std::size_t count);
    /// Makes the depth rows and stacks them from the farthest to the nearest.
    std::vector<Ref<Sprite>> addRows(std::size_t count);
    void addEnemySpawner(const Ref<ASpawner>& spawner, std::vector<Ref<Sprite>> rows);
    void addScenerySpawner(const Ref<ASpawner>& spawner, std::vector<Ref<Sprite>> rows);
    /// Adds a picture that lets touches through.
    static Ref<Image> addScenery(Sprite& parent, const Ref<Image>& picture);
    /// Adds a band of clouds across the screen, which drifts by `speed` design pixels a step during play.
    void addClouds(const Ref<Image>& clouds, double top, double speed);

    Ref<Sprite> _bonusLevelContainer = make<Sprite>();
    Ref<Image> _clouds;

private:
    /// The spawner's start and its round for one wave.
    struct WaveOperations {
        void (ASpawner::*start)();
        void (ASpawner::*round)(Difficulty);
    };

    void init() override;
    void resumeGame() override;
    void advanceTime() override;

    void onTimerTick() override;
    int secondOf(Moment moment) const;
    bool isMainPhase() const { return _wave == _script.waveEnds.size(); }
    WaveOperations wave() const;
    void switchWaves();
    void stepMeter(Meter meter, int stepCount);
    void spawnByPhase();

    void stopTargeting() override;
    void maybeTaunt();

    /// Lets go of the pictures of other phases.
    void askForPictures(unsigned phases);
    void say(const VillainLine& line);
    void sayUnlessBusy(const VillainLine& line);

    const MissionScript& _script;
    Ref<AssetManager>& _manager;
    Ref<Sprite> _bonusLevelSpawnContainer = make<Sprite>();
    double _cloudsScrollSpeed = 0;
    /// How many waves have ended.
    std::size_t _wave = 0;
    /// The showdown card has not been shown yet.
    bool _checkingForEnemies = true;
    Pending _tauntCooldown;
    /// The pictures of the phases that are under way or coming.
    SheetClaim _phasePictures;
    unsigned _picturePhases = 0;
};

} // namespace game
