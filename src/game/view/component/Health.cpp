/*
 * Keeps the player's points and shows them twice: as a bar that shrinks sideways and as a red quad
 * over the scene. hit() lowers the points and passes to die() once they reach zero, where the
 * mission is told at once and the game-over call follows when the fade has run. heal() does
 * nothing at zero, so reload() is the one way back from death.
 */
#include "game/view/component/Health.h"

#include "engine/display/Tween.h"
#include "game/model/AssetsModel.h"
#include "game/model/GameModelLocator.h"
#include "game/util/Layout.h"
#include "game/util/MathUtils.h"
#include "game/util/Sounds.h"
#include "game/view/component/mission/AMission.h"

namespace game {
namespace {

constexpr Seconds DYING_TIME = 2s;
constexpr int LOW_HEALTH = 50;
constexpr int HEAVY_DAMAGE = 10;

} // namespace

Health::Health() {
    // ABoss and ACombatant deal their damage through this pointer.
    gameModel().health = this;
    touchable = false;
}

void Health::init() {
    const auto label = addChild(assetsModel().backgroundAssetsDictionary.image("LabelHealth"));
    label->moveTo(scaled({10, 12}));
    _damageQuad = addChild(makeScreenQuad(0xFF0000, 0));

    const auto addBar = [&](Color color) {
        auto bar = addChild(make<Quad>(scaled(300), scaled(7), color));
        bar->moveTo({label->width() + scaled(20), scaled(17)});
        return bar;
    };
    // This first bar keeps its full width, so it shows as the empty part when the white one above
    // it shrinks.
    addBar(0x70BFC0);
    _healthBar = addBar(COLOR_WHITE);
}

void Health::hit(int value) {
    if (isDead())
        return;
    _damageQuad->alpha = 0.3;
    rootJuggler().delayCall(0.2s, {this, [this] { releaseDamageQuad(); }});

    _health = std::max(0, _health - value);
    resizeBar();
    if (_health < LOW_HEALTH)
        _healthBar->color = COLOR_RED;

    // A fatal hit makes only the sounds of die(). Otherwise damage below 10 picks one of two
    // sounds at even odds, exactly 10 has its own, and more than 10 plays none.
    if (isDead())
        die();
    else if (value < HEAVY_DAMAGE)
        playSound(levelSound(chance(0.5) ? "4_TRAFIENIE_GRACZA_1" : "3_TRAFIENIE_GRACZA_2"));
    else if (value == HEAVY_DAMAGE)
        playSound(levelSound("trafienie gracza przez czolg"));
}

void Health::die() {
    AMission* mission = gameModel().currentMission.get();
    mission->onPlayerKilled();
    playSound(sharedSound("pain2"));
    _damageQuad->alpha = 0;
    startTween(rootJuggler(), *_damageQuad, {{.alpha = 1}, DYING_TIME});
    rootJuggler().delayCall(DYING_TIME, {mission, [mission] { mission->initGameOver(); }});
}

void Health::heal(int value) {
    if (isDead())
        return;
    _health = std::min(_health + value, FULL);
    resizeBar();
    _healthBar->color = _health <= LOW_HEALTH ? COLOR_RED : COLOR_WHITE;
}

void Health::reload() {
    _health = FULL;
    resizeBar();
    _healthBar->color = COLOR_WHITE;
    _damageQuad->alpha = 0;
}

void Health::resizeBar() {
    // The cast avoids integer division, which would turn 35 / 100 into 0 instead of 0.35.
    _healthBar->scaleX = static_cast<double>(_health) / FULL;
}

} // namespace game
