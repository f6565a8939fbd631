#pragma once

#include "game/view/component/enemy/ALaneUnit.h"

namespace game {

/// Flies straight across and can't be brought down; a tap only hurries it.
class AFlier : public ALaneUnit {
public:
    void advanceTime() override { cross(); }

protected:
    AFlier(std::string_view kind, const Movement& movement) : ALaneUnit({kind, Role::Traffic}, movement) {}

    void addFlight(std::string_view prefix, int framesPerSecond, double hitBoxTop);
    void hit() override;

    Ref<MovieClip> _clip;

private:
    void patrol() override { startClip(*_clip); }
};

class Stork final : public AFlier {
public:
    Stork();

private:
    void hit() override;
};

class Fly final : public AFlier {
public:
    Fly();

private:
    void scale() override;
};

/// Swallows touches without any reaction. It also makes the fly-by of the airport's bonus level.
class Plane final : public AFlier {
public:
    Plane();

private:
    void presentation() override;
    void onPress(Touch& /*touch*/) override {}
    void onRelease(Touch& /*touch*/) override {}
};

} // namespace game
