#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <utility>

namespace host {

/// Keeps a mix from clipping. The mixer would clip as it adds, so sounds go into it much too quiet; the limiter
/// turns their sum up again, all the way unless that is too loud.
///
/// Mixing in floating point would need no such trick, but twice the memory.
class Limiter {
public:
    static constexpr int HEADROOM_BITS = 3;
    static constexpr int HEADROOM = 1 << HEADROOM_BITS;

    static void makeHeadroom(std::span<std::int16_t> sound) {
        for (std::int16_t& sample : sound)
            sample = static_cast<std::int16_t>((sample + HEADROOM / 2) >> HEADROOM_BITS);
    }

    /// Left and right in turn. The mix comes out 1.5 ms late, so that the volume is down before a peak arrives.
    void process(std::span<std::int16_t> mix) {
        for (std::size_t i = 0; i + 1 < mix.size(); i += 2) {
            const auto loudest = static_cast<float>(std::max(std::abs(mix[i]), std::abs(mix[i + 1])));
            _peak = std::max({loudest, _peak * DECAY, CEILING / HEADROOM});
            _level += (_peak - _level) * ATTACK;
            for (std::int16_t& sample : mix.subspan(i, 2)) {
                const float delayed = std::exchange(_delay[_position++ % _delay.size()], sample);
                sample = static_cast<std::int16_t>(std::clamp<float>(delayed * CEILING / _level, INT16_MIN, INT16_MAX));
            }
        }
    }

private:
    static constexpr float CEILING = 0.95F * INT16_MAX;
    /// For each frame: about 6 dB in a sixth of a second, too slow to follow the waveform and so distort it.
    static constexpr float DECAY = 0.9999F;
    /// Brings the level within 2% of a peak while that is in the delay.
    static constexpr float ATTACK = 1.0F / 16;

    std::array<std::int16_t, 128> _delay{};
    std::size_t _position = 0;
    float _peak = 0;
    float _level = CEILING / HEADROOM;
};

} // namespace host
