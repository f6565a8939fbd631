/*
 * Steps through a list of textures in whole numbers: each advance adds the frame rate to a
 * position, and the inherited texture is replaced when that reaches another frame.
 */
#include "engine/display/MovieClip.h"

#include "engine/time/Time.h"

namespace engine {

MovieClip::MovieClip(std::vector<Texture> frames, int framesPerSecond)
    : Image({}), _frames(std::move(frames)), _framesPerSecond(static_cast<std::size_t>(framesPerSecond)) {
    // A sequence that was not found still completes, so that nothing waits for it for ever.
    if (_frames.empty())
        _frames.emplace_back();
    texture = _frames.front();
}

void MovieClip::stop() {
    _isPlaying = false;
    _position = 0;
    showFrame(0);
}

void MovieClip::advanceTime() {
    const std::size_t length = _frames.size() * STEPS_PER_SECOND;
    if (!_isPlaying || _position >= length)
        return;
    // At 24 frames per second the position goes 24, 48, 72, so frame 1 first shows on the third
    // step.
    _position += _framesPerSecond;
    const bool isComplete = _position >= length;
    if (isComplete && loop)
        _position %= length;
    showFrame(std::min(_position / STEPS_PER_SECOND, _frames.size() - 1));
    // Last, so that a handler's stop() isn't overwritten.
    if (isComplete)
        onComplete();
}

void MovieClip::showFrame(std::size_t frame) {
    if (std::exchange(_frame, frame) != frame)
        texture = _frames[frame];
}

} // namespace engine
