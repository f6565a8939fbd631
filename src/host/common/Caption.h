#pragma once

#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"

namespace host {

/// Adds a line of the host's own, centred in `box`, in a font that the game has loaded.
inline engine::Ref<engine::TextField> addCaption(engine::Sprite& parent, const engine::Rect& box, std::string text,
                                                 double size, engine::Color color) {
    const engine::TextStyle style{.font = "Bebas Neue Book", .size = size, .color = color};
    auto caption = parent.addChild(engine::make<engine::TextField>(box.width, box.height, std::move(text), style));
    caption->moveTo({box.x, box.y});
    return caption;
}

} // namespace host
