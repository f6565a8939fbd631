#pragma once

#include <string>
#include <string_view>

namespace ranking {

/// Players see names in capitals, in a typeface of their own, and Unicode knows many ways to write what looks the
/// same. These take valid UTF-8.

/// Whether a name would show as nothing at all, or hides something: it is only blanks, or it holds a character
/// that shows nothing or steers the text (a zero-width space, a direction mark, a joiner).
bool hidesItself(std::string_view name);

/// What the name looks like in the game's capitals. Names that look the same have the same look.
std::string lookOf(std::string_view name);

} // namespace ranking
