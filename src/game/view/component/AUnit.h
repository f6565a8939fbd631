#pragma once

#include "game/Prelude.h"

namespace game {

/// Something that a spawner puts in play: an enemy, a bystander or a pickup.
///
/// A unit is built once, frozen, and then goes in and out of play. Only its hit box takes touches.
class AUnit : public Sprite {
public:
    /// From unfreeze() to freeze(), a death clip included.
    bool isPlaying = false;

    /// Takes the unit off the stage and its scheduler. Harmless on a frozen unit.
    virtual void freeze();
    virtual void unfreeze();

    /// Whether the showdown must wait for this unit to go.
    virtual bool countsAsEnemy() const { return false; }
    /// A light missile went off over `area` of the stage.
    virtual void onBlast(const Rect& /*area*/) {}

    /// The name of the class, and a number of this object's own.
    std::string_view kind() const { return _kind; }
    int serial() const { return _serial; }
    Sprite& view() const { return *_view; }
    /// Off the display list for a unit that can't be touched.
    Quad& touchArea() const { return *_touchArea; }
    /// The unit's size at the stage position of its origin: what missiles are tested against.
    Rect targetBox() const;

protected:
    explicit AUnit(std::string_view kind);

    /// Adds the hit box, in the unit's own coordinates. It is not mirrored with the view.
    void setHitBox(const Rect& box);
    /// Likewise, in fractions of the view.
    void setRelativeHitBox(const Rect& fractions);

    virtual void onPress(Touch& /*touch*/) {}
    virtual void onRelease(Touch& /*touch*/) {}
    /// The finger is gone, but must have no effect.
    virtual void onCancel() {}

private:
    void setInPlay(bool isInPlay);

    std::string_view _kind;
    int _serial;
    Ref<Sprite> _view = make<Sprite>();
    Ref<Quad> _touchArea = make<Quad>(1, 1, 0xFF0000);
};

} // namespace game
