#pragma once

#include "game/view/widget/AWidget.h"
#include "game/vo/RankingEntry.h"

namespace game {

/// The online ranking, which it asks for when it reaches the stage.
class Rankings final : public AWidget {
public:
    Rankings();

    /// Puts the list in the loading image's place, and scrolls to the player's own row.
    void showRanking(const std::vector<RankingEntry>& data);

private:
    void init() override;
    void onBackButtonClick() override;

    Ref<Image> _loading;
};

} // namespace game
