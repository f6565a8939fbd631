#pragma once

#include "engine/assets/SoundChannel.h"
#include "game/Prelude.h"

namespace game {

/// Which asset manager holds a sound.
enum class SoundSet { Startup, Shared, Level };

struct Sound {
    SoundSet set = SoundSet::Shared;
    /// Empty for silence.
    std::string_view name;
    int loops = 0;
    double volume = 1;
};

constexpr Sound sharedSound(std::string_view name, int loops = 0, double volume = 1) {
    return {SoundSet::Shared, name, loops, volume};
}

/// A sound of the running mission.
constexpr Sound levelSound(std::string_view name, int loops = 0, double volume = 1) {
    return {SoundSet::Level, name, loops, volume};
}

/// For a caller that keeps the channel itself, or wants none.
SoundChannel startSound(const Sound& sound);
/// These keep the channel in the registry's soundChannel and musicChannel.
void playSound(const Sound& sound);
void playMusic(const Sound& sound);
void stopAllSounds();

} // namespace game
