#pragma once

#include "engine/render/Viewport.h"
#include "host/common/Shell.h"

#include <SDL.h>

namespace host {

/// Passes an event of the mouse, the touch screen, the keyboard or the focus on to the game, and ignores any other.
void forwardInput(const SDL_Event& event, const engine::Viewport& pointerViewport, Shell& shell);

} // namespace host
