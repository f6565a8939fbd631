#pragma once

#include "game/view/Game.h"
#include "game/view/Main.h"
#include "game/view/component/Health.h"
#include "game/view/component/mission/ItemSpawner.h"
#include "game/view/component/mission/Stats.h"
#include "players/Player.h"

#include <gmock/gmock.h>

namespace play {

using namespace game;
using players::heard;
using players::isInPlay;
using players::Look;

/// A whole game on the scripted host, with short cuts to the moments that would take minutes to play to.
class MissionRig : public testing::Test {
protected:
    explicit MissionRig(const host::ScriptOptions& options = {}) : session(options) {}

    static AMission& mission() { return *gameModel().currentMission.get(); }
    static int health() { return gameModel().health->points(); }
    static int score() { return gameModel().currentScore; }

    /// To the first second of that mission's play, from anywhere but the menus.
    void enterMission(int level, int loop = 1) {
        if (!gameModel().currentMission)
            session.startGame();
        constexpr std::array SCREENS{ModelLocator::STATE_MISSION_01, ModelLocator::STATE_MISSION_02,
                                     ModelLocator::STATE_MISSION_03};
        gameModel().loop = loop;
        gameModel().health->reload();
        model().game->setState(SCREENS.at(level - 1));
        session.waitUntil("play", isInPlay);
    }

    /// The same, with nothing on the field and nothing to come.
    void enterEmptyMission(int level) {
        enterMission(level);
        session.wait(2);
        clearField();
        gameModel().health->reload();
    }

    static void clearField() {
        for (ASpawner* spawner : {mission().enemySpawner.get(), mission().AFXSpawner.get(),
                                  static_cast<ASpawner*>(mission().itemSpawner.get())}) {
            if (spawner)
                spawner->stopSpawning(true);
        }
    }

    /// Puts a unit in a depth row, on its way to the left from `left`.
    static void place(AEnemy& enemy, std::size_t row, double left, Seconds patrolTime = 3s) {
        enemy.moveTo({left, 100});
        enemy.patrolSide = false;
        enemy.patrolTime = patrolTime;
        for (const auto& child : std::vector(mission().children())) {
            if (child->name == rowName(row))
                static_cast<Sprite&>(*child).addChild(Ref(&enemy));
        }
        enemy.unfreeze();
        enemy.setState(AEnemy::STATE_PATROL);
        AMission::JUGGLER->add(enemy);
    }

    static Point middleOf(const AUnit& unit) { return unit.touchArea().stageBounds().center(); }
    void tap(const AUnit& unit) { session.tapAt(middleOf(unit)); }

    static void catchFiveStars() {
        for (int star = 0; star < 5; ++star)
            gameModel().updateStar();
    }

    void enterBonusLevel() {
        catchFiveStars();
        session.waitUntil("the bonus level", isInPlay);
    }

    void bringShowdownCard() {
        clearField();
        mission().mainSeconds = mission().levelID == 1 ? 41 : 61;
        session.waitForOverlay("STATE_MISSION_SHOWDOWN");
    }

    /// Gives the boss, standing still in the middle of the screen.
    AEnemy& bringBoss() {
        bringShowdownCard();
        session.waitUntil("the boss", isInPlay);
        AEnemy& boss = *gameModel().currentBoss.get();
        boss.x = (session.screen().width - boss.width()) / 2;
        boss.patrolSpeed = 0;
        return boss;
    }

    void hold(Point point, double seconds) {
        session.down(0, point);
        session.wait(seconds);
        session.up(0, point);
    }

    /// Lets time pass with the player kept alive, and gives the sounds that were heard.
    std::vector<std::string> survive(double seconds) {
        session.look();
        for (int steps = 0; steps < std::lround(seconds * 60); ++steps) {
            gameModel().health->heal(100);
            session.step();
        }
        return session.look().sounds;
    }

    players::Session session;
};

} // namespace play
