/*
 * Runs the figures that pop up at the windows of a bonus scene. Entering the stage looks up
 * spawnPointID in the figure's window table, which gives the part shown, the shift and the size,
 * so the id must be set beforehand. The bonus hook then shows the clip and starts the figure's
 * time on the bonus scheduler. A soldier left alone fires and costs health and a star, while a
 * civilian left alone just goes away.
 */
#include "game/view/component/enemy/BonusFigures.h"

#include "game/model/GameModelLocator.h"
#include "game/util/Layout.h"
#include "game/util/MathUtils.h"
#include "game/view/component/Health.h"
#include "game/view/component/enemy/Walkers.h"
#include "game/view/component/mission/AMission.h"

namespace game {
namespace {

// The village has the windows 0 to 8, the airport 9 to 17 and the ship 24 to 29.
constexpr Window SOLDIER_WINDOWS[] = {
    {0, 0, Window::Whole, {0, 0}, 80},        {1, 1, Window::Whole, {0, 0}, 100},
    {2, 2, Window::UpperHalf, {4, -1}, 73},   {3, 3, Window::UpperHalf, {3, 0}, 70},
    {4, 7, Window::UpperHalf, {4, 0}, 73},    {8, 8, Window::UpperHalf, {1, 3}, 73},
    {9, 9, Window::Whole, {0, 0}, 90},        {10, 11, Window::UpperHalf, {0, 0}, 80},
    {12, 12, Window::UpperHalf, {-3, 0}, 80}, {13, 15, Window::UpperHalf, {0, 0}, 80},
    {16, 17, Window::Whole, {0, 0}, 90},      {24, 24, Window::Whole, {0, 0}, 90},
    {25, 26, Window::Whole, {0, 2}, 100},     {27, 28, Window::UpperHalf, {0, 0}, 68},
    {29, 29, Window::UpperHalf, {3, 0}, 78},
};

constexpr Window VILLAGER_WINDOWS[] = {
    {0, 0, Window::Whole, {0, 0}, 80},       {1, 1, Window::Whole, {0, 0}, 100},
    {2, 2, Window::UpperHalf, {5, 0}, 71},   {3, 3, Window::UpperHalf, {3, 1}, 69},
    {4, 7, Window::UpperHalf, {5, 1.5}, 71}, {8, 8, Window::HeadAndShoulders, {0, 0}, 80},
};

constexpr Window AIRCREW_WINDOWS[] = {
    {9, 9, Window::Whole, {0, 0}, 86},
    {10, 15, Window::UpperHalf, {0, 0.5}, 80},
    {16, 17, Window::Whole, {0, 0}, 86},
};

constexpr Window SAILOR_WINDOWS[] = {
    {24, 24, Window::Whole, {0, 0}, 85},
    {25, 26, Window::Whole, {0, 0}, 100},
    {27, 28, Window::UpperHalf, {0, -1}, 70},
    {29, 29, Window::UpperHalf, {0, 0}, 80},
};

constexpr Window OTHER_WINDOW{0, 0, Window::Whole, {0, 0}, 100};
constexpr Sound SNIPER_SHOT = sharedSound("snajper");

// Aircrew use the looks 1 and 2 and sailors 3 and 4, so one numbering serves both.
std::string crewClip(int look) {
    return "civilian-bonus-" + std::to_string(look);
}

} // namespace

ABonusFigure::ABonusFigure(std::string_view kind, std::string_view clipPrefix, std::span<const Window> windows)
    : AEnemy({.kind = kind, .tapSound = SNIPER_SHOT}), _clip(addClip(clipPrefix, 10)), _windows(windows) {
    // The whole figure can be hit, also the part that a sill hides.
    setRelativeHitBox({0, 0, 1, 1});
}

void ABonusFigure::onAddedToStage() {
    // Both ends of a range count, and the first match wins. Villager window 5 falls in 4 to 7:
    // upper half, shifted by 5 and 1.5, and 71 high.
    const auto found = std::find_if(_windows.begin(), _windows.end(), [this](const Window& window) {
        return window.first <= spawnPointID && spawnPointID <= window.last;
    });
    const Window& window = found == _windows.end() ? OTHER_WINDOW : *found;

    // Clears the cut left by an earlier window, which a whole figure would otherwise keep.
    view().clipRect.reset();
    if (window.shown != Window::Whole) {
        const double cut = window.shown == Window::HeadAndShoulders ? scaled(10) : 0;
        // Taken from the clip's own size, before the figure is scaled: a clip 200 high shows its
        // upper 100, less the cut for head and shoulders.
        view().clipRect = Rect{0, 0, _clip->width(), _clip->height() / 2 - cut};
    }
    x += scaled(window.offset.x);
    y += scaled(window.offset.y);
    MathUtils::scaleProportionalByHeight(*this, scaled(window.height));
}

void ABonusFigure::startTimeAtWindow(Seconds time, std::function<void()> onEnd) {
    // The mission's clock puts a figure up, and within a step the bonus scheduler runs after that clock: the step
    // that placed the figure would count as the first of its time.
    startPatrolTimer(*AMission::JUGGLER_BONUS, time + toSeconds(1), std::move(onEnd));
}

SoldierBonus::SoldierBonus() : ABonusFigure("SoldierBonus", "soldier-fire", SOLDIER_WINDOWS) {}

// Clears the flag because a soldier who fired on an earlier outing may be put up again. The clip
// is just made visible here and starts to run when he fires.
void SoldierBonus::bonus() {
    disableChecking = false;
    _clip->visible = true;
    startTimeAtWindow(700ms, [this] { openFire(); });
}

void SoldierBonus::openFire() {
    disableChecking = true;
    startClip(*_clip, *AMission::JUGGLER_BONUS);
    playSound(sharedSound("seria uzi"));
    gameModel().health->hit(1);
    startPatrolTimer(*AMission::JUGGLER_BONUS, 400ms, [this] { freeze(); });
    gameModel().removeBonusStar();
}

// Points and health are given whether or not he has fired: a tap in the 400 ms after his shot
// heals 1, as much as the shot took, but doesn't bring back the star. Freezing also ends his
// timer, so a soldier hit in time doesn't open fire.
void SoldierBonus::hit() {
    ABonusFigure::hit();
    if (!disableChecking)
        AMission::JUGGLER_BONUS->delayCall(0.4s, {this, [] { playSound(sharedSound("jek wroga po trafieniu")); }});
    gameModel().addBonusPoints(SCORE_VALUE);
    gameModel().health->heal(1);
    gameModel().updateBonusEnemyHit();
    freeze();
}

Sound SoldierBonus::tapSound() const {
    return disableChecking ? sharedSound("rykoszet") : SNIPER_SHOT;
}

void ABonusCivilian::bonus() {
    startClip(*_clip, *AMission::JUGGLER_BONUS);
    startTimeAtWindow(800ms, [this] { freeze(); });
}

// Takes a star at each tap, because the figure isn't frozen here and stays up until its 800 ms are
// over.
void ABonusCivilian::hit() {
    ABonusFigure::hit();
    playSound(voiceOf(_id));
    gameModel().removeBonusStar();
}

CivilianBonus::CivilianBonus() : CivilianBonus(randomRounded(1, Civilian::LOOKS)) {}

// The look is drawn once in the public constructor and handed on, so that the clip and the voice
// belong to the same figure.
CivilianBonus::CivilianBonus(int look)
    : ABonusCivilian("CivilianBonus", look, "civilian" + std::to_string(look) + "-idle", VILLAGER_WINDOWS) {}

Sound CivilianBonus::voiceOf(int look) const {
    return Civilian::voiceOf(look);
}

Civilian2Bonus::Civilian2Bonus() : Civilian2Bonus(randomRounded(1, 2)) {}

Civilian2Bonus::Civilian2Bonus(int look) : ABonusCivilian("Civilian2Bonus", look, crewClip(look), AIRCREW_WINDOWS) {}

Sound Civilian2Bonus::voiceOf(int look) const {
    return levelSound(look == 1 ? "1_STEWARDESSA_KRZYCZEK" : "1_PILOT_KRZYCZEK");
}

Civilian3Bonus::Civilian3Bonus() : Civilian3Bonus(randomRounded(3, 4)) {}

Civilian3Bonus::Civilian3Bonus(int look) : ABonusCivilian("Civilian3Bonus", look, crewClip(look), SAILOR_WINDOWS) {}

Sound Civilian3Bonus::voiceOf(int /*look*/) const {
    return levelSound("mezczyzna jek 2");
}

} // namespace game
