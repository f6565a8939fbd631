/*
 * Reads UTF-8 one character at a time off the front of a view. The 16-bit length is counted with
 * the same reader, so a malformed byte counts as one unit.
 */
#include "engine/text/Unicode.h"

#include <bit>

namespace engine {

char32_t takeCodePoint(std::string_view& text) {
    const std::string_view bytes = text;
    // Only the lead byte goes at first, so that each failing return below resumes at the byte
    // after it.
    text.remove_prefix(1);
    const auto lead = static_cast<unsigned char>(bytes.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0)
        return lead;
    if (length == 1 || length > 4 || length > bytes.size())
        return REPLACEMENT_CHARACTER;

    char32_t character = lead & (0x7F >> length);
    for (const char next : bytes.substr(1, length - 1)) {
        if ((next & 0xC0) != 0x80)
            return REPLACEMENT_CHARACTER;
        character = character << 6 | (next & 0x3F);
    }
    // Catches overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must reach.
    constexpr char32_t SMALLEST_OF_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xD800 && character < 0xE000;
    if (character < SMALLEST_OF_LENGTH[length] || character > 0x10FFFF || isSurrogate)
        return REPLACEMENT_CHARACTER;
    text.remove_prefix(length - 1);
    return character;
}

std::size_t utf16Length(std::string_view text) {
    std::size_t units = 0;
    while (!text.empty())
        units += takeCodePoint(text) > 0xFFFF ? 2 : 1;
    return units;
}

} // namespace engine
