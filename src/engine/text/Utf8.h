#pragma once

#include <string>
#include <string_view>

namespace engine {

constexpr char32_t REPLACEMENT_MARK = 0xFFFD;

/// Whatever is not UTF-8 becomes replacement marks.
std::u32string decodeUtf8(std::string_view text);

} // namespace engine
