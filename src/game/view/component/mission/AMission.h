#pragma once

#include "engine/text/TextField.h"
#include "engine/time/Timer.h"
#include "game/interfaces/IGarbage.h"
#include "game/util/Sounds.h"
#include "game/util/State.h"
#include "game/view/component/Targeting.h"
#include "game/view/component/mission/Difficulty.h"

namespace game {

class ASpawner;
class ItemSpawner;

/// A mission's phases, its clock, and the missiles that a hold fires.
///
/// All timed work of a mission runs on three schedulers, and a phase is a matter of which of them are attached to
/// the root scheduler. The overlay, the model and the bosses move a mission from phase to phase through the hooks
/// below; an override runs the base's step first.
class AMission : public Sprite, public IGarbage {
public:
    using MissionState = State<AMission>;

    static constexpr MissionState STATE_PAUSE{"STATE_PAUSE"};
    static constexpr MissionState STATE_RESUME{"STATE_RESUME"};
    /// A pause that leaves the overlay running.
    static constexpr MissionState STATE_GAME_OVER{"STATE_GAME_OVER"};

    /// Readings of the targeting stopwatch: where the hard hit begins, and where the perfect one begins and ends.
    static constexpr Seconds TARGETING_AREA_SUCCESS = 0.6s;
    static constexpr Seconds TARGETING_AREA_PERFECT_START = 2.5s;
    static constexpr Seconds TARGETING_AREA_PERFECT_END = 3.5s;

    static constexpr Seconds HOLD_TIME = 700ms;
    static constexpr Sound NO_AMMO = sharedSound("noammo", 3);

    /// Play, the bonus level, and the overlay's sequences. Every mission in turn uses the same three.
    static inline Ref<Juggler> JUGGLER;
    static inline Ref<Juggler> JUGGLER_BONUS;
    static inline Ref<Juggler> JUGGLER_SNEAK_PEEK;

    /// The three schedulers exist for as long as this does.
    struct Schedulers {
        Schedulers();
        Schedulers(const Schedulers&) = delete;
        Schedulers& operator=(const Schedulers&) = delete;
        ~Schedulers();
    };

    /// 1, 2 or 3.
    const int levelID;
    /// None of these exists until the level has loaded. Not every mission has scenery.
    Ref<ASpawner> enemySpawner;
    Ref<ASpawner> AFXSpawner;
    Ref<ItemSpawner> itemSpawner;

    /// The boss is on the field.
    bool isShowtimeStarted = false;
    bool isBossKilled = false;
    /// The mission's progress, which stands still during a bonus level.
    int mainSeconds = 0;
    int bonusSeconds = 0;

    /// The wave clock, which starts again after a bonus level.
    int seconds() const { return _seconds; }
    bool isPause() const { return _isPause; }
    /// From the fifth star, and from the first figure, to the end of the summary.
    bool isBonus() const { return _isBonus; }
    bool isBonusStarted() const { return _isBonusStarted; }
    /// No more waves come; the boss does, once the field is clear.
    bool isShowTime() const { return _isShowTime; }

    void setState(MissionState state);

    // The hooks, in the order in which they come.
    virtual void prepareAsset() = 0;
    virtual void initStartMission();
    /// Comes in the intro, once the villain has had his say there or has none to have, some seconds before play.
    virtual void villainHasSpoken() {}
    virtual void startMission();
    /// Refused from the showdown phase on.
    virtual void preinitializeBonusLevel();
    virtual void initBonusLevel();
    void bonusLevelSummary();
    virtual void bonusLevelComplete();
    virtual void showTime();
    virtual void initLevelComplete();
    virtual void levelComplete();
    /// The fatal hit. Everything stops, and only initGameOver() can follow.
    virtual void onPlayerKilled();
    virtual void initGameOver();
    /// May come at any moment, the load included.
    void garbage() override;

    /// The light missile: armed by a hold on the field or on an enemy, and fired at where that finger is by now.
    void showLightMissileTargeting(Touch& touch);
    void resetLightMissileTargeting();
    void fireMissile();

    /// The heavy missile: locks on at `position` of the stage.
    void startTargeting(Point position);
    /// The finger of a lock has lifted: fires, unless the boss died meanwhile.
    void releaseBossLock();
    /// Takes a lock down without a shot.
    void dropBossLock();
    /// Starts the stopwatch again.
    void resetTargeting() { _targetingTimer->restart(); }

protected:
    explicit AMission(int level);

    /// Builds the scene, once the level has loaded.
    virtual void init();
    virtual void onTimerTick();
    virtual void resumeGame();
    void preinitializeShowTime();
    void initShowTime();
    /// Whether the pause stopped play or a bonus level, and not only a sequence of the overlay.
    bool isPlayPaused() const { return _containsJuggler || _containsJugglerBonus; }

    /// Spends the missile. An override judges the shot.
    virtual void stopTargeting();
    const Targeting& targeting() const { return *_targeting; }
    Seconds targetingTime() const { return _targetingTimer->elapsed(); }

    /// Replaces the line on screen, if any. `bandWidth` is in design pixels.
    void showSubtitles(std::string_view text, double bandWidth, Seconds duration);
    void hideSubtitles();
    /// One of the timeline's lines is on screen.
    bool _isSubtitlesAdded = false;

    SoundChannel _launchingSound;

private:
    void pauseGame();

    void initMissiles();
    void onTouchHelperQuad(Touch& touch);
    void onFieldPress(Touch& touch);
    void onFieldRelease();
    void onFieldCancel();
    void onTouchTimerTick();
    bool canLockOnBoss() const;
    void showTargeting(Point position, bool isLightMissile);

    bool _isPause = false;
    bool _isBonus = false;
    bool _isBonusStarted = false;
    bool _isShowTime = false;
    bool _isPlayerKilled = false;
    bool _isGameOver = false;
    /// Which schedulers the pause detached.
    bool _containsJuggler = false;
    bool _containsJugglerBonus = false;
    bool _containsJugglerSneakPeek = false;

    Ref<Timer> _timer;
    int _seconds = 0;

    Ref<TextField> _text;
    Ref<Quad> _subtitleQuad = make<Quad>(1, 1, BLACK);
    Pending _subtitleEnd;

    Ref<Targeting> _targeting;
    Ref<Timer> _touchTimer;
    Ref<Timer> _targetingTimer;
    /// The latest finger on the field, and the finger that armed the light missile.
    Ref<Touch> _touch;
    Ref<Touch> _targetingStartTouch;
    /// A hold on the field has armed the light missile, or has locked on the boss.
    bool _missileEnable = false;
    bool _isLongTouch = false;
    /// A lock on the boss is waiting for its release.
    bool _isTargeting = false;
};

} // namespace game
