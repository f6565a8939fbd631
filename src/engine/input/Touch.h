#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "platform/Input.h"

namespace engine {

using platform::TouchPhase;

/// One finger from press to release. The record is updated in place, so whoever keeps it knows where the finger is.
class Touch final : public Object {
public:
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    /// On the stage.
    Point position;
};

} // namespace engine
