#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace host {

class Shell;

/// What a player would see and hear. Boxes are in stage pixels, and lists go back to front. A value that doesn't
/// exist yet is empty.
struct Look {
    /// An enemy, bystander, bonus figure or pickup in play.
    struct Unit {
        std::string kind;
        int serial = 0;
        std::string state;
        /// Its parent's name.
        std::string row;
        /// Where it can be hit.
        engine::Rect box;
    };

    struct Picture {
        std::string key;
        engine::Rect box;
    };

    struct Text {
        std::string text;
        engine::Rect box;
    };

    using StoredValue = std::variant<bool, std::int64_t, double, std::string>;

    std::int64_t step = 0;
    bool exited = false;
    std::optional<std::string> screen, overlay;
    bool paused = false;
    std::optional<int> score, health, missiles, stars, bonusTargets, loop, mainSeconds;
    std::vector<Unit> units;
    std::vector<Picture> pictures;
    std::vector<Text> texts;
    /// Started since the last look.
    std::vector<std::string> sounds;
    /// Sounds and textures that were asked for and not found, since the start.
    std::vector<std::string> missing;
    std::map<std::string, StoredValue> store;

    /// The topmost with this key or text, if any.
    const Picture* picture(std::string_view key) const;
    const Text* text(std::string_view wanted) const;
};

/// Fills in what the models and the stage can tell.
Look lookAt(Shell& shell);

} // namespace host
