#pragma once

#include "engine/text/TextField.h"
#include "game/Prelude.h"
#include "game/vo/StatId.h"

#include <map>

namespace engine {
class ScrollContainer;
}

namespace game {

/// Counts a game's kills, stars and bonus levels, and shows them whenever it is put on the stage.
class Stats final : public Sprite, public StatIds {
public:
    Stats();

    void update(StatId id);
    void updateBonusLevel(StatId id, int points) { count(id, points); }
    void updateCurrentRankPosition(double rank);
    /// Forgets the game and leaves the stage.
    void reset();

private:
    struct Tally {
        int count = 0;
        int points = 0;
    };

    void count(StatId id, int points);
    void onAddedToStage() override;
    void onRemovedFromStage() override { removeChildren(); }
    /// `squeeze` is the share of their width that the letters keep.
    Ref<TextField> addText(const std::string& text, Point position, const TextStyle& style, double squeeze = 1);
    void addTiles();
    void addArrows();
    void onLeftButtonClick();
    void onRightButtonClick();

    /// By the id of the tile that shows it.
    std::map<std::string_view, Tally> _tallies;
    Handle<ScrollContainer> _scrollContainer;
    Handle<TextField> _currentRank;
};

} // namespace game
