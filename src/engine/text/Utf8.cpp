/*
 * Decodes UTF-8 into code points in one pass, where a broken sequence costs one mark for its lead
 * and the continuation bytes read with it.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace engine {

std::u32string decodeUtf8(std::string_view text) {
    // By the length of a sequence, the least that it may stand for.
    constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
    std::u32string decoded;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        const int length = std::countl_one(lead);
        if (length < 2 || length > 4) {
            decoded += length == 0 ? lead : REPLACEMENT_MARK;
            continue;
        }
        char32_t character = lead & (0x7F >> length);
        int read = 1;
        // Stops before a byte that is no continuation, so E2 82 41 gives one mark and then the
        // letter A.
        for (; read < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++read)
            character = character << 6 | (text[i++] & 0x3F);
        decoded += read == length && character >= SMALLEST[length] ? character : REPLACEMENT_MARK;
    }
    return decoded;
}

} // namespace engine
