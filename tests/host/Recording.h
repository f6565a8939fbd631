#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace host {

/// What the mixer has sent to SDL's disk driver so far.
class Recording {
public:
    explicit Recording(const std::filesystem::path& file);

    /// Whether the loudest moment of that second of a packaged sound can be made out anywhere.
    bool holds(const std::string& sound, int second = 0) const;
    /// The longest run of equal samples near full scale, which is what clipping leaves.
    int longestFlatTop() const;
    /// Of the left channel from one time to another, in decibels of full scale.
    double loudness(double from, double to) const;

private:
    /// The left channel.
    std::vector<std::int16_t> _samples;
};

} // namespace host
