/*
 * Holds nothing but constant strings, each spelled like its member. A stored value is found again
 * only under the string it was saved with, so renaming a member is harmless, but changing its text
 * loses what devices already hold.
 */
#pragma once

namespace game {

/// The name of the local store, and its keys.
struct SharedObjectVO {
    // The store's own name; the rest are keys.
    static constexpr const char* HALT_MURKON = "HALT_MURKON";

    static constexpr const char* USER_NAME = "USER_NAME";
    static constexpr const char* USER_LOCALE = "USER_LOCALE";
    static constexpr const char* CACHE_SCORE = "CACHE_SCORE";
    static constexpr const char* UPDATE_CACHE_SCORE = "UPDATE_CACHE_SCORE";
    static constexpr const char* UPDATE_USER_LOCALE = "UPDATE_USER_LOCALE";
    static constexpr const char* IS_GAME_PLAYED = "IS_GAME_PLAYED";
    static constexpr const char* IS_BONUS_PLAYED = "IS_BONUS_PLAYED";
    static constexpr const char* IS_SHOWDOWN_PLAYED = "IS_SHOWDOWN_PLAYED";
    static constexpr const char* GAME_COUNT = "GAME_COUNT";
    static constexpr const char* BONUS_COUNT = "BONUS_COUNT";
    static constexpr const char* SHOWDOWN_COUNT = "SHOWDOWN_COUNT";
};

} // namespace game
