#pragma once

#include "game/view/AView.h"

namespace game {

/// The player's health, its bar, and the red that covers the scene at a hit and at death.
class Health final : public AView {
public:
    static constexpr Color COLOR_WHITE = WHITE;
    static constexpr Color COLOR_RED = CORAL;

    Health();

    /// The dead are neither hurt nor healed.
    void hit(int value);
    void heal(int value);
    void reload();

    int points() const { return _health; }
    bool isDead() const { return _health <= 0; }

private:
    static constexpr int FULL = 100;

    void init() override;
    void releaseDamageQuad() { _damageQuad->alpha = 0; }
    void die();
    void resizeBar();

    int _health = FULL;
    Ref<Quad> _damageQuad;
    Ref<Quad> _healthBar;
};

} // namespace game
