/*
 * Parses the keys of an animated property and samples them at a frame. The constructor makes sure
 * that there is at least one key and that the frames rise strictly. numberAt and wordAt rely on
 * that order for their binary search, after unrolled has laid out the neighbouring turns of a
 * loop.
 */
#include "bake/Track.h"

#include "bake/Support.h"

#include <algorithm>
#include <cmath>

namespace bake {

Track::Track(const std::string& keys, bool numeric, Ease ease, const std::string& where) : _ease(ease) {
    for (const std::string& key : words(keys)) {
        const size_t colon = key.find(':');
        // A lone value such as "0.5" becomes a key at frame 0.
        const double frame = colon == key.npos ? 0 : toNumber(key.substr(0, colon), where);
        const std::string value = colon == key.npos ? key : key.substr(colon + 1);
        if (!_keys.empty() && frame <= _keys.back().frame)
            throw Error(where, "the keys " + quote(keys) + " should be frame:value, with rising frames");
        _keys.push_back({frame, numeric ? toNumber(value, where) : 0, value});
    }
    if (_keys.empty())
        throw Error(where, "the track is empty");
}

/// The keys with those of the turns before and after, so that a loop has no ends.
std::vector<Track::Key> Track::unrolled(int period) const {
    if (period == 0)
        return _keys;
    std::vector<Key> keys;
    // Keys 5 and 15 with a period of 20 become -15, -5, 5, 15, 25, 35. The strict comparisons here
    // and below drop copies that would land on or inside the written keys: 0 and 20 give -20, 0,
    // 20, 40, so the frames still rise.
    for (const Key& key : _keys)
        if (key.frame - period < _keys.front().frame)
            keys.push_back({key.frame - period, key.number, key.word});
    keys.insert(keys.end(), _keys.begin(), _keys.end());
    for (const Key& key : _keys)
        if (key.frame + period > _keys.back().frame)
            keys.push_back({key.frame + period, key.number, key.word});
    return keys;
}

double Track::numberAt(double frame, int period) const {
    const std::vector<Key> keys = unrolled(period);
    if (period > 0)
        frame = std::fmod(frame, period);
    // `to` is the first key after the frame, so a key exactly on the frame counts as `from`.
    // Outside the keys the nearest one holds.
    const auto to = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (to == keys.begin())
        return to->number;
    const auto from = to - 1;
    if (to == keys.end())
        return from->number;

    // Never zero, since the frames rise strictly.
    const double span = to->frame - from->frame;
    const double t = (frame - from->frame) / span;
    switch (_ease) {
    case Ease::Linear:
        return std::lerp(from->number, to->number, t);
    case Ease::In:
        return std::lerp(from->number, to->number, t * t);
    case Ease::Out:
        return std::lerp(from->number, to->number, t * (2 - t));
    case Ease::Step:
        return from->number;
    case Ease::Smooth:
        break;
    }

    // A monotone cubic: it rests where the motion turns, flows through the keys on the way, and never overshoots.
    const auto slope = [&](auto key) {
        if (key == keys.begin() || key + 1 == keys.end())
            return 0.0;
        const double before = (key->number - key[-1].number) / (key->frame - key[-1].frame);
        const double after = (key[1].number - key->number) / (key[1].frame - key->frame);
        // The harmonic mean leans towards the gentler side: slopes of 1 and 3 give 1.5. If the
        // signs differ or one side is flat the slope is 0, which also avoids dividing by zero.
        return before * after > 0 ? 2 * before * after / (before + after) : 0.0;
    };
    // The first term eases from key to key with rest at both; the second adds the slopes and
    // vanishes at t = 0 and t = 1, so the keys are met exactly.
    return std::lerp(from->number, to->number, t * t * (3 - 2 * t)) +
           span * t * (1 - t) * ((1 - t) * slope(from) - t * slope(to));
}

std::optional<std::string> Track::wordAt(double frame, int period) const {
    const std::vector<Key> keys = unrolled(period);
    const auto next = std::ranges::upper_bound(keys, period > 0 ? std::fmod(frame, period) : frame, {}, &Key::frame);
    return next == keys.begin() ? std::nullopt : std::optional(next[-1].word);
}

} // namespace bake
