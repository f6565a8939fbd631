#pragma once

#include "engine/display/Image.h"

#include <vector>

namespace engine {

/// A sequence of textures. It starts out playing and looping, and advances only while it is on a scheduler.
class MovieClip final : public Image {
public:
    MovieClip(std::vector<Texture> frames, int framesPerSecond);

    bool loop = true;
    /// Runs each time that the clip passes its last frame.
    Callback<> onComplete;

    void play() { _isPlaying = true; }
    /// Also goes back to the first frame.
    void stop();
    bool isPlaying() const { return _isPlaying; }
    std::size_t currentFrame() const { return _frame; }

    void advanceTime() override;

private:
    void showFrame(std::size_t frame);

    std::vector<Texture> _frames;
    std::size_t _framesPerSecond;
    /// In sixtieths of a frame, of which each step brings a whole number.
    std::size_t _position = 0;
    std::size_t _frame = 0;
    bool _isPlaying = true;
};

} // namespace engine
