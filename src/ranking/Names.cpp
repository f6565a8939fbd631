/*
 * Judges players' names by what a reader would see. One check finds names that are malformed,
 * blank or hold invisible characters; the other function reduces a name to a string that is equal
 * for names that look alike. That reduction drops invisible characters, then capitalises, then
 * takes ICU's confusable skeleton, working in UTF-16 between two conversions. Its steps share one
 * spoof checker, opened on first use.
 */
#include "ranking/Names.h"

#include <unicode/uchar.h>
#include <unicode/uspoof.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <memory>
#include <stdexcept>

namespace ranking {
namespace {

/// A row edited by hand may hold any bytes; they become U+FFFD.
std::u16string utf16Of(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    // Room enough: no character takes more UTF-16 units than UTF-8 bytes. "ż" is two bytes and one
    // unit, an emoji four bytes and two units.
    std::u16string result(text.size(), u'\0');
    std::int32_t length = 0;
    u_strFromUTF8WithSub(result.data(), static_cast<std::int32_t>(result.size()), &length, text.data(),
                         static_cast<std::int32_t>(text.size()), 0xFFFD, nullptr, &status);
    result.resize(U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0);
    return result;
}

std::string utf8Of(const std::u16string& text) {
    UErrorCode status = U_ZERO_ERROR;
    // Three bytes is the most that one unit needs; a surrogate pair makes four bytes from two
    // units.
    std::string result(text.size() * 3, '\0');
    std::int32_t length = 0;
    u_strToUTF8(result.data(), static_cast<std::int32_t>(result.size()), &length, text.data(),
                static_cast<std::int32_t>(text.size()), &status);
    result.resize(static_cast<std::size_t>(length));
    return result;
}

/// Calls `convert(target, capacity, status)`, which returns the length it needs, with room enough.
template <class Convert>
std::u16string converted(std::size_t guess, Convert convert) {
    std::u16string result(guess, u'\0');
    for (;;) {
        // Fresh on each pass, because ICU functions do nothing when handed a status that already
        // holds a failure.
        UErrorCode status = U_ZERO_ERROR;
        const std::int32_t length = convert(result.data(), static_cast<std::int32_t>(result.size()), &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            result.resize(static_cast<std::size_t>(length));
            continue;
        }
        // An exact fit, with no room for a closing null, is only a warning to ICU and passes here.
        if (U_FAILURE(status))
            throw std::runtime_error(std::string("ICU: ") + u_errorName(status));
        result.resize(static_cast<std::size_t>(length));
        return result;
    }
}

/// Only reads, so one serves every thread.
const USpoofChecker& spoofChecker() {
    static const std::unique_ptr<USpoofChecker, void (*)(USpoofChecker*)> checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<USpoofChecker, void (*)(USpoofChecker*)> opened(uspoof_open(&status), uspoof_close);
        if (U_FAILURE(status))
            throw std::runtime_error(std::string("ICU's spoof checker: ") + u_errorName(status));
        return opened;
    }();
    return *checker;
}

// Neither test covers the other: the Hangul filler U+3164 counts as a letter by type, yet is
// ignorable.
bool showsNothing(UChar32 character) {
    return u_charType(character) == U_FORMAT_CHAR || u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

} // namespace

bool hidesItself(std::string_view name) {
    // Stays true for an empty name, which therefore counts as hidden.
    bool isBlank = true;
    for (std::int32_t at = 0; at < static_cast<std::int32_t>(name.size());) {
        UChar32 character = 0;
        U8_NEXT(name.data(), at, static_cast<std::int32_t>(name.size()), character);
        if (character < 0 || showsNothing(character))
            return true;
        isBlank = isBlank && u_isUWhiteSpace(character);
    }
    return isBlank;
}

// Looks are stored and filled in only where absent, so a change to these steps leaves older rows
// with their former look.
std::string lookOf(std::string_view name) {
    // What shows nothing leaves no trace in the look, as in names from before such names were refused.
    const std::u16string text = utf16Of(name);
    std::u16string shown;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        UChar32 character = 0;
        U16_NEXT(text.data(), at, text.size(), character);
        if (!showsNothing(character))
            shown.append(text, start, at - start);
    }
    const std::u16string capitals =
        converted(shown.size(), [&](char16_t* target, std::int32_t room, UErrorCode* status) {
            // The empty locale keeps the result the same on every machine; Turkish rules would
            // turn "i" into "İ". Capitals can outgrow the guess, as "ß" becomes "SS".
            return u_strToUpper(target, room, shown.data(), static_cast<std::int32_t>(shown.size()), "", status);
        });
    const std::u16string skeleton =
        converted(capitals.size() * 2, [&](char16_t* target, std::int32_t room, UErrorCode* status) {
            return uspoof_getSkeleton(&spoofChecker(), 0, capitals.data(), static_cast<std::int32_t>(capitals.size()),
                                      target, room, status);
        });
    return utf8Of(skeleton);
}

} // namespace ranking
