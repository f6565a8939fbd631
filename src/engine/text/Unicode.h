#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

/// Removes the first character from UTF-8 text, which must not be empty. A byte that starts no valid character is
/// taken alone, and reads as the replacement character.
char32_t takeCodePoint(std::string_view& text);

/// The length that UTF-8 text has in 16-bit units.
std::size_t utf16Length(std::string_view text);

constexpr bool isControlCharacter(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

} // namespace engine
