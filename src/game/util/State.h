#pragma once

#include <string_view>

namespace game {

/// A constant that carries its own name. The tag keeps one machine's states from being handed to another.
template <class Tag>
struct State {
    /// Empty before the first state.
    std::string_view text;

    explicit constexpr operator bool() const { return !text.empty(); }
    constexpr bool operator==(const State&) const = default;
};

} // namespace game
