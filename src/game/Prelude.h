#pragma once

#include "engine/Runtime.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The game is written in the engine's terms throughout.
using namespace engine;
using namespace std::chrono_literals;

constexpr Color CORAL = 0xF26C56;
/// Also the stage's colour: most scenes have no picture of the sky.
constexpr Color SKY = 0x4CB09F;

inline Juggler& rootJuggler() {
    return Runtime::current().juggler();
}

inline platform::Device& device() {
    return Runtime::current().platform().device;
}

} // namespace game
