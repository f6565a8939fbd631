/*
 * Gathers a Look from two sources: the game's models give the screen, score and other numbers, and
 * a walk through the display tree gives the units, pictures and texts. The walk carries down each
 * parent's transform and the part of the stage still visible, and it visits the stage before the
 * shell's overlay. Look's own searches rely on that order to find the topmost match.
 */
#include "host/drive/Look.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "game/model/GameModelLocator.h"
#include "game/model/ModelLocator.h"
#include "game/view/component/Health.h"
#include "game/view/component/enemy/AEnemy.h"
#include "game/view/component/item/AItem.h"
#include "game/view/component/mission/AMission.h"
#include "game/view/component/mission/SneakPeek.h"
#include "host/common/Shell.h"

namespace host {
namespace {

template <class Tag>
std::optional<std::string> nameOf(game::State<Tag> state) {
    return state ? std::optional<std::string>(state.text) : std::nullopt;
}

// The sneak peek, health and mission may each be absent, and what they would tell then keeps its
// default: an empty value, or false for `paused`.
void readModels(Look& look) {
    const game::ModelLocator& model = game::model();
    look.screen = nameOf(model.state);
    if (model.sneakPeek)
        look.overlay = nameOf(model.sneakPeek->state);

    const game::GameModelLocator& play = game::gameModel();
    look.score = play.currentScore;
    look.missiles = play.currentMissile;
    look.stars = play.currentBonusStars;
    look.bonusTargets = play.currentBonusEnemyHit;
    look.loop = play.loop;
    if (play.health)
        look.health = play.health->points();
    if (play.currentMission) {
        look.paused = play.currentMission->isPause();
        look.mainSeconds = play.currentMission->mainSeconds;
    }
}

template <class Unit>
void noteUnit(const engine::Sprite& sprite, Look& look) {
    // A sprite of another type gives null here and is passed over, so walk can try each sprite as
    // an enemy and as an item.
    const auto* unit = dynamic_cast<const Unit*>(&sprite);
    // The chimneys' smoke, which has no hit box, is only scenery.
    if (!unit || !unit->isPlaying || !unit->touchArea().parent())
        return;
    const engine::Rect box = unit->touchArea().stageBounds();
    look.units.push_back(
        {std::string(unit->kind()), unit->serial(), std::string(unit->state().text), unit->parent()->name, box});
}

/// `window` is the part of the stage in which the object could be seen: empty inside something hidden.
void walk(const engine::DisplayObject& object, const engine::Transform& parent, engine::Rect window, Look& look) {
    const engine::Transform toStage = parent * object.transform();
    // The walk goes on below a hidden object, but with an empty window that the children inherit.
    if (!object.visible || object.alpha <= 0)
        window = {};

    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&object)) {
        // Units are noted without regard to `window`, so one that is hidden or outside the stage
        // is still listed. Only pictures and texts have to be visible.
        noteUnit<game::AEnemy>(*sprite, look);
        noteUnit<game::AItem>(*sprite, look);
        // Clips can only narrow the window: one from 80 to 150 across, within a window from 0 to
        // 100, leaves 80 to 100.
        if (sprite->clipRect)
            window = window.intersection(toStage.apply(*sprite->clipRect));
        for (const engine::Ref<engine::DisplayObject>& child : sprite->children())
            walk(*child, toStage, window, look);
    } else if (const engine::Rect box = toStage.apply(object.localBounds()); box.overlaps(window)) {
        const auto* image = dynamic_cast<const engine::Image*>(&object);
        if (image && image->texture.sheet && !image->texture.sheet->key.empty())
            look.pictures.push_back({image->texture.sheet->key, box});
        const auto* field = dynamic_cast<const engine::TextField*>(&object);
        if (field && !field->text().empty())
            look.texts.push_back({field->text(), box});
    }
}

// Searches from the end, where the topmost objects are. The pointer leads into `items`, so it
// lasts only as long as that vector stays unchanged.
template <class Item>
const Item* findLast(const std::vector<Item>& items, std::string Item::*field, std::string_view wanted) {
    const auto found =
        std::find_if(items.rbegin(), items.rend(), [&](const Item& item) { return item.*field == wanted; });
    return found == items.rend() ? nullptr : &*found;
}

} // namespace

const Look::Picture* Look::picture(std::string_view key) const {
    return findLast(pictures, &Picture::key, key);
}

const Look::Text* Look::text(std::string_view wanted) const {
    return findLast(texts, &Text::text, wanted);
}

// `step`, `exited`, `sounds` and `store` are left at their defaults here.
Look lookAt(Shell& shell) {
    Look look;
    readModels(look);
    const engine::Runtime& runtime = shell.runtime();
    walk(runtime.stage(), {}, runtime.stage().area(), look);
    walk(shell.overlay(), {}, runtime.stage().area(), look);
    look.missing.assign(runtime.missing().begin(), runtime.missing().end());
    return look;
}

} // namespace host
