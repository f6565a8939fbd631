#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bake {

enum class Ease { Smooth, Linear, In, Out, Step };

/// How one property of a part changes through a clip.
class Track {
public:
    /// `keys` is one value, or a list of `frame:value`. A track that isn't `numeric` only switches.
    Track(const std::string& keys, bool numeric, Ease ease, const std::string& where);

    /// `period` is the length of the loop in frames, or 0 for a track that holds its ends.
    double numberAt(double frame, int period) const;
    /// Nothing before the first key of a track that doesn't loop: the part stays as it was drawn.
    std::optional<std::string> wordAt(double frame, int period) const;

private:
    struct Key {
        double frame;
        double number;
        std::string word;
    };

    std::vector<Key> unrolled(int period) const;

    std::vector<Key> _keys;
    Ease _ease;
};

} // namespace bake
