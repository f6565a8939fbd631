#pragma once

#include "engine/assets/SoundChannel.h"
#include "engine/core/Callback.h"
#include "engine/display/Texture.h"
#include "engine/time/Animatable.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The textures and sounds of a set of folders. Names that it lacks go to Runtime::reportMissing.
class AssetManager final : public Animatable {
public:
    /// A texture measures its pixels over `scaleFactor`.
    explicit AssetManager(int scaleFactor, bool packed16 = false);

    /// "{0}" in the folder's name stands for the scale factor.
    void enqueue(std::string folder);
    /// Loads a little on each later step of the steady scheduler and reports the share done: exactly 1 once, at
    /// the end. A step throws AssetError for a file that is missing or damaged.
    void loadQueue(Callback<double> onProgress);
    /// Lets go of everything, and abandons a load that is under way.
    void purge();

    /// The textures whose names begin with `prefix`, in name order.
    std::vector<Texture> getTextures(std::string_view prefix) const;
    Texture getTexture(std::string_view name) const;
    /// Plays `loops` times, and once for 0.
    SoundChannel playSound(std::string_view name, int loops = 0, double volume = 1) const;
};

} // namespace engine
