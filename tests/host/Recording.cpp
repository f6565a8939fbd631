#include "host/Recording.h"

#include "host/native/Folders.h"
#include "host/native/WholeFile.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <cmath>
#include <cstring>

namespace host {
namespace {

constexpr int RATE = 44100;
/// The mixer starts sounds only at the beginning of a buffer.
constexpr std::size_t BUFFER = 512;
constexpr std::size_t LIMITER_DELAY = 64;
constexpr std::size_t STRETCH = 16 * BUFFER;
/// Comparing every eighth sample is enough.
constexpr std::size_t STRIDE = 8;
constexpr double LEAST_CORRELATION = 0.5;

std::vector<double> stretchOf(const std::string& sound, double from) {
    int channels = 0, rate = 0;
    short* samples = nullptr;
    const int frames = stb_vorbis_decode_filename((findAssetFolder() / sound).c_str(), &channels, &rate, &samples);
    const std::size_t start = static_cast<std::size_t>(from * RATE) / BUFFER * BUFFER;
    std::vector<double> stretch;
    for (std::size_t frame = start; frame < start + STRETCH && int(frame) < frames; frame += STRIDE)
        stretch.push_back(samples[frame * channels]);
    std::free(samples);
    if (stretch.empty() || rate != RATE)
        throw std::runtime_error("can't listen for " + sound);
    return stretch;
}

} // namespace

Recording::Recording(const std::filesystem::path& file) {
    const std::string bytes = std::filesystem::exists(file) ? readWholeFile(file) : "";
    _samples.resize(bytes.size() / 4);
    for (std::size_t frame = 0; frame < _samples.size(); ++frame)
        std::memcpy(&_samples[frame], &bytes[frame * 4], 2);
}

bool Recording::holds(const std::string& sound, double from) const {
    const std::vector<double> stretch = stretchOf(sound, from);
    for (std::size_t start = LIMITER_DELAY; start + STRETCH <= _samples.size(); start += BUFFER) {
        double together = 0, wanted = 0, heard = 0;
        for (std::size_t i = 0; i < stretch.size(); ++i) {
            const double sample = _samples[start + i * STRIDE];
            together += sample * stretch[i];
            wanted += stretch[i] * stretch[i];
            heard += sample * sample;
        }
        if (together > LEAST_CORRELATION * std::sqrt(wanted * heard))
            return true;
    }
    return false;
}

int Recording::longestFlatTop() const {
    int longest = 0;
    for (std::size_t i = 1, run = 0; i < _samples.size(); ++i) {
        run = std::abs(_samples[i]) > 25000 && _samples[i] == _samples[i - 1] ? run + 1 : 0;
        longest = std::max(longest, int(run) + 1);
    }
    return longest;
}

} // namespace host
