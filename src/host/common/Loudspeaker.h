#pragma once

#include "platform/Audio.h"

#include <string_view>

namespace host {

/// A host's sound, as the shell sees it: the game's, and a way to keep voices above everything else.
class Loudspeaker : public platform::Audio {
public:
    /// Whether a sound that was rendered as a voice is playing.
    virtual bool isVoicePlaying() = 0;
    /// Scales the volume of every sound but the voices, on top of the volume that the game gave it.
    virtual void setBackgroundVolume(double volume) = 0;
};

/// Whether an Ogg Vorbis file says that it holds a voice, as the sound recipes mark it in its comments.
bool isVoiceFile(std::string_view file);

/// Lowers music and effects while a voice plays, and brings them back after it, smoothly enough that neither is
/// heard as a jump. It is stepped with the game.
class Ducking {
public:
    /// The background's volume for the step that follows.
    double step(bool isVoicePlaying);

private:
    double _volume = 1;
};

} // namespace host
