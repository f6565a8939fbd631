/*
 * Recognises packaged sounds in the mixer's raw output and measures its clipping and loudness.
 * `holds` takes a fingerprint of the sound from `loudestStretch` and slides it along the
 * recording, one mixer buffer at a time. All the measurements work on the left channel, which the
 * constructor picks out of the file once.
 */
#include "host/Recording.h"

#include "host/native/Folders.h"
#include "support/TempFolder.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <cmath>
#include <cstring>
#include <numeric>

namespace host {
namespace {

constexpr int RATE = 44100;
/// The mixer starts sounds only at the beginning of a buffer.
constexpr std::size_t BUFFER = 512;
// The search in `holds` starts this many frames in, so the places it tries are 64, 576, 1088 and
// so on.
constexpr std::size_t LIMITER_DELAY = 64;
// 16384 frames, about 0.37 seconds.
constexpr std::size_t STRETCH = 32 * BUFFER;
/// Comparing every eighth sample is enough.
constexpr std::size_t STRIDE = 8;
/// What is compared is the change from a sample to the next: in the samples themselves, low notes make unlike sounds
/// look alike.
constexpr double LEAST_CORRELATION = 0.45;

double energyOf(const std::vector<double>& stretch) {
    return std::inner_product(stretch.begin(), stretch.end(), stretch.begin(), 0.0);
}

// Gives every eighth sample-to-sample change in the loudest window of the chosen second, at most
// 2048 values.
std::vector<double> loudestStretch(const std::string& sound, int second) {
    int channels = 0, rate = 0;
    short* samples = nullptr;
    const int frames = stb_vorbis_decode_filename((findAssetFolder() / sound).c_str(), &channels, &rate, &samples);
    std::vector<double> loudest;
    // Rounded down to a whole buffer, so that windows of the sound line up with the steps `holds`
    // takes: second 1 starts at frame 44032, not 44100.
    const std::size_t first = std::size_t(second) * RATE / BUFFER * BUFFER;
    for (std::size_t start = first; start + STRETCH <= first + RATE; start += BUFFER) {
        std::vector<double> stretch;
        for (std::size_t frame = start; frame < start + STRETCH && int(frame) + 1 < frames; frame += STRIDE)
            stretch.push_back(samples[(frame + 1) * channels] - samples[frame * channels]);
        // Strictly louder, so silence never replaces the empty vector and ends in the error below.
        if (energyOf(stretch) > energyOf(loudest))
            loudest = stretch;
    }
    std::free(samples);
    // Also reached when the file can't be decoded, as the negative frame count lets no window
    // fill, and when the sound ends before that second.
    if (loudest.empty() || rate != RATE)
        throw std::runtime_error("there is nothing to listen for in " + sound);
    return loudest;
}

} // namespace

Recording::Recording(const std::filesystem::path& file) {
    // A recording that hasn't been started counts as an empty one.
    const std::string bytes = std::filesystem::exists(file) ? support::readFile(file) : "";
    _samples.resize(bytes.size() / 4);
    // Each frame is four bytes, left sample first, and only those two bytes are copied. A frame
    // still half written at the end was dropped by the division above.
    for (std::size_t frame = 0; frame < _samples.size(); ++frame)
        std::memcpy(&_samples[frame], &bytes[frame * 4], 2);
}

bool Recording::holds(const std::string& sound, int second) const {
    const std::vector<double> stretch = loudestStretch(sound, second);
    const double wanted = energyOf(stretch);
    for (std::size_t start = LIMITER_DELAY; start + STRETCH <= _samples.size(); start += BUFFER) {
        double together = 0, heard = 0;
        for (std::size_t i = 0; i < stretch.size(); ++i) {
            const double change = _samples[start + i * STRIDE + 1] - _samples[start + i * STRIDE];
            together += change * stretch[i];
            heard += change * change;
        }
        // Both sides scale with the volume, so a sound played at half volume matches as well as at
        // full. Silence gives 0 > 0 and doesn't match.
        if (together > LEAST_CORRELATION * std::sqrt(wanted * heard))
            return true;
    }
    return false;
}

int Recording::longestFlatTop() const {
    int longest = 0;
    for (std::size_t i = 1, run = 0; i < _samples.size(); ++i) {
        // `run` counts equal neighbours, one less than the samples in the row: three samples of
        // 26000 make a run of 2 and a result of 3.
        run = std::abs(_samples[i]) > 25000 && _samples[i] == _samples[i - 1] ? run + 1 : 0;
        longest = std::max(longest, int(run) + 1);
    }
    return longest;
}

double Recording::loudness(double from, double to) const {
    double power = 0;
    const auto first = std::size_t(from * RATE), last = std::min(std::size_t(to * RATE), _samples.size());
    for (std::size_t i = first; i < last; ++i)
        power += double(_samples[i]) * _samples[i];
    // The small addend keeps silence from taking the logarithm of zero, and an empty range is
    // divided by 1. Full scale, 32768, is about 90.3 dB, which is subtracted.
    return 10 * std::log10(power / double(std::max(last, first + 1) - first) + 1e-9) - 20 * std::log10(32768.0);
}

} // namespace host
