#pragma once

#include "engine/text/TextField.h"
#include "game/view/AView.h"

namespace game {

/// A picture of the HUD with a number beside it.
class ACounter : public AView {
public:
    void update(int value) { _text->setText(std::to_string(value)); }

protected:
    ACounter() { touchable = false; }

    /// `iconY` and `textY` are in design pixels.
    void build(const Ref<Image>& icon, double iconY, double textY, const char* font, int value);

private:
    Ref<TextField> _text;
};

class Score final : public ACounter {
public:
    Score();

private:
    void init() override;
};

class MissileCounter final : public ACounter {
public:
    MissileCounter();

private:
    void init() override;
};

/// Takes the missile counter's place during a bonus level.
class BonusLevelEnemyCounter final : public ACounter {
public:
    BonusLevelEnemyCounter();

private:
    void init() override;
};

} // namespace game
