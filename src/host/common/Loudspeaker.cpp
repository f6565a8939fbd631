#include "host/common/Loudspeaker.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace host {
namespace {

/// While a voice plays. 8 dB is what a speech recogniser needed to follow Murkon through a busy round.
const double DUCKED = std::pow(10.0, -8.0 / 20);
/// Shares of the way from the volume to its goal that one step of 1/60 s goes: down within about 0.1 s, since a
/// line's first word matters most, and back up over about half a second.
constexpr double DOWN = 0.35;
constexpr double UP = 0.12;
/// Close enough to the goal to be there.
constexpr double NEAR = 0.002;

constexpr std::string_view COMMENTS = "\x03vorbis";
constexpr std::string_view VOICE_KIND = "KIND=voice";
/// The comments are in the second of the file's first pages; a file that hides them further has none of ours.
constexpr std::size_t SEARCHED = 64 * 1024;

/// Reads a little-endian number at `at`, moving past it; false if the file ends first.
bool readLength(std::string_view file, std::size_t& at, std::uint32_t& length) {
    if (file.size() < at + 4)
        return false;
    length = 0;
    for (int i = 3; i >= 0; --i)
        length = length << 8 | static_cast<std::uint8_t>(file[at + i]);
    at += 4;
    return true;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

bool isVoiceFile(std::string_view file) {
    const std::size_t found = file.substr(0, SEARCHED).find(COMMENTS);
    if (found == std::string_view::npos)
        return false;
    std::size_t at = found + COMMENTS.size();
    std::uint32_t length = 0, count = 0;
    if (!readLength(file, at, length) || file.size() < at + length)
        return false;
    at += length;
    if (!readLength(file, at, count))
        return false;
    for (std::uint32_t comment = 0; comment < count; ++comment) {
        if (!readLength(file, at, length) || file.size() < at + length)
            return false;
        if (equalsIgnoringCase(file.substr(at, length), VOICE_KIND))
            return true;
        at += length;
    }
    return false;
}

double Ducking::step(bool isVoicePlaying) {
    const double goal = isVoicePlaying ? DUCKED : 1;
    _volume += (goal - _volume) * (isVoicePlaying ? DOWN : UP);
    if (std::abs(goal - _volume) < NEAR)
        _volume = goal;
    return _volume;
}

} // namespace host
