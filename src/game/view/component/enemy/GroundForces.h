#pragma once

#include "game/view/component/enemy/ACombatant.h"

namespace game {

class Tank final : public ACombatant {
public:
    static constexpr int SCORE_VALUE = 10;

    Tank();

private:
    void patrol() override;
    void hit() override;
    void playShotSound() override;

    Ref<MovieClip> _smokeClip;
};

/// Dies at once of a tap on the head, which is worth his points twice.
class Soldier final : public ACombatant {
public:
    static constexpr int SCORE_VALUE = 3;

    Soldier();

private:
    void onTap(const Touch& touch) override;
    void headshot();
    void destroy() override;
    void awaitVolleyEnd() override;
    void playShotSound() override;
    void playDeathSound() override { maybeCryOut(); }
    void onHitFlash() override;

    Ref<MovieClip> _firstDeathClip;
    Ref<MovieClip> _secondDeathClip;
};

/// Rises from behind the well or the crate, and fires until he is shot.
class SlideSoldier final : public ACombatant {
public:
    static constexpr int SCORE_VALUE = 6;

    SlideSoldier();

    void advanceTime() override;

private:
    void onAddedToStage() override;
    void awaitVolleyEnd() override;
    void playShotSound() override;
};

} // namespace game
