#pragma once

#include "game/view/component/enemy/AEnemy.h"

#include <span>

namespace game {

/// How a figure stands at the windows with the ids from `first` to `last`, in design pixels.
struct Window {
    enum Shown { Whole, UpperHalf, HeadAndShoulders };

    int first;
    int last;
    Shown shown;
    Point offset;
    /// Of the whole figure, the hidden part included.
    double height;
};

/// Pops up for a moment at a window of a bonus scene.
class ABonusFigure : public AEnemy {
protected:
    ABonusFigure(std::string_view kind, std::string_view clipPrefix, std::span<const Window> windows);

    /// The time for which a figure that was just put up shows before `onEnd`.
    void startTimeAtWindow(Seconds time, std::function<void()> onEnd);

    Ref<MovieClip> _clip;

private:
    void onAddedToStage() override;

    std::span<const Window> _windows;
};

/// To be shot before he fires, which costs a star.
class SoldierBonus final : public ABonusFigure {
public:
    static constexpr int SCORE_VALUE = 10;

    SoldierBonus();

    /// He has fired already.
    bool disableChecking = false;

private:
    void bonus() override;
    void openFire();
    void hit() override;
    Sound tapSound() const override;
};

/// To be spared: every tap costs a star.
class ABonusCivilian : public ABonusFigure {
protected:
    ABonusCivilian(std::string_view kind, int look, const std::string& clipPrefix, std::span<const Window> windows)
        : ABonusFigure(kind, clipPrefix, windows), _id(look) {}

private:
    virtual Sound voiceOf(int look) const = 0;
    void bonus() override;
    void hit() override;

    /// The look, which it keeps for life.
    int _id;
};

class CivilianBonus final : public ABonusCivilian {
public:
    CivilianBonus();

private:
    explicit CivilianBonus(int look);
    Sound voiceOf(int look) const override;
};

class Civilian2Bonus final : public ABonusCivilian {
public:
    Civilian2Bonus();

private:
    explicit Civilian2Bonus(int look);
    Sound voiceOf(int look) const override;
};

class Civilian3Bonus final : public ABonusCivilian {
public:
    Civilian3Bonus();

private:
    explicit Civilian3Bonus(int look);
    Sound voiceOf(int look) const override;
};

} // namespace game
