#pragma once

#include "game/view/component/enemy/AEnemy.h"

#include <span>

namespace game {

/// How a kind stands in one depth row, in design pixels.
struct Row {
    double height;
    /// Downwards from the lane's point.
    double shift;
    /// The share of its speed that it loses.
    double speedCut;
};

/// Nearest row first.
using RowTable = std::span<const Row>;

/// The name by which a depth row tells the units that enter it how far away it is; 0 is the nearest.
std::string rowName(std::size_t number);

enum class Facing { Left, Right };

struct Movement {
    /// Which way the art looks.
    Facing facing;
    /// In design pixels a step.
    double minSpeed;
    double maxSpeed;
    RowTable rows;
    /// Leaves play on reaching the edge, and not only on passing it.
    bool leavesOnEdge = false;
};

/// A unit that crosses the screen in a depth row, and takes its size and speed from that row as it enters.
class ALaneUnit : public AEnemy {
protected:
    ALaneUnit(const EnemyTraits& traits, const Movement& movement);

    void onAddedToStage() override;
    void onRemovedFromStage() override;

    void faceHeading() { setMirrored(patrolSide != (_movement.facing == Facing::Right)); }
    /// Applies the row table. A container that is not in it changes nothing.
    virtual void scale();
    void step() { x += patrolSide ? patrolSpeed : -patrolSpeed; }
    /// One step along the lane, and out of play at its end.
    void cross();
    bool isWhollyOnScreen() const;
    bool hasLeftScreen() const;

private:
    void drawSpeed();

    Movement _movement;
};

} // namespace game
