/*
 * Declares the underwater combatants, whose behaviour comes from ACombatant and the kind table
 * each constructor passes to it.
 */
#pragma once

#include "game/view/component/enemy/ACombatant.h"

namespace game {

class ADiver : public ACombatant {
protected:
    /// `prefix` begins the names of the kind's clips.
    ADiver(const CombatantKind& kind, const std::string& prefix);
};

class Diver final : public ADiver {
public:
    static constexpr int SCORE_VALUE = 6;

    Diver();

private:
    void playShotSound() override;
    // Takes the place of a death sound in the table, which SteelDiver and Submarine have.
    void playDeathSound() override { maybeCryOut(); }
};

class SteelDiver final : public ADiver {
public:
    static constexpr int SCORE_VALUE = 10;

    SteelDiver();

private:
    void playShotSound() override;
};

class Submarine final : public ACombatant {
public:
    static constexpr int SCORE_VALUE = 20;

    Submarine();

private:
    void playShotSound() override;
};

// The tapSound of all three kinds here.
constexpr Sound UNDERWATER_SHOT = levelSound("strzal podwodny");
constexpr Sound SUBMARINE_ENGINE = levelSound("1_SILNIK_PODWODA", 3);

} // namespace game
