#pragma once

#include "engine/core/Object.h"

namespace engine {

class Juggler;

/// Something that a scheduler can advance. It is on one scheduler at most, and leaves it when disposed or gone.
class Animatable : public Object {
public:
    ~Animatable() override { leaveJuggler(); }

    /// One step has passed.
    virtual void advanceTime() {}

    /// The remove request: asks whichever scheduler holds this to drop it.
    void leaveJuggler();
    bool isScheduled() const { return _juggler != nullptr; }

    void dispose() override;

private:
    friend class Juggler;

    Juggler* _juggler = nullptr;
};

} // namespace engine
