/*
 * Looks up the asset manager that holds a sound, plays the sound through it and, for playSound()
 * and playMusic(), keeps the channel in the assets model.
 */
#include "game/util/Sounds.h"

#include "game/model/AssetsModel.h"

namespace game {
namespace {

const Ref<AssetManager>& managerOf(SoundSet set) {
    if (set == SoundSet::Level)
        return assetsModel().currentAssetManager;
    return set == SoundSet::Shared ? assetsModel().aManagerHelper : assetsModel().aManager;
}

} // namespace

SoundChannel startSound(const Sound& sound) {
    // The manager may be null, as the startup one is once the intro has been dropped; the caller
    // then gets an empty channel.
    const Ref<AssetManager>& manager = managerOf(sound.set);
    return manager && !sound.name.empty() ? manager->playSound(sound.name, sound.loops, sound.volume) : SoundChannel();
}

void playSound(const Sound& sound) {
    // Silence leaves the last channel in place here, whereas playMusic() replaces its channel even
    // with an empty one.
    if (!sound.name.empty())
        assetsModel().soundChannel = startSound(sound);
}

void playMusic(const Sound& sound) {
    assetsModel().musicChannel = startSound(sound);
}

void stopAllSounds() {
    Runtime::current().platform().audio.stopAll();
}

} // namespace game
