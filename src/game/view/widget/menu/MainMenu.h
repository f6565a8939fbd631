#pragma once

#include "game/view/widget/AWidget.h"

#include <functional>

namespace game {

/// Ranking, Play and Profile, and for a player who has come back often enough, a link to the game's page.
class MainMenu final : public AWidget {
private:
    void init() override;
    void addLink(const Image& frame);
    void addButton(const std::string& key, std::function<void()> action);

    Ref<Sprite> _buttonsContainer = make<Sprite>();
};

} // namespace game
