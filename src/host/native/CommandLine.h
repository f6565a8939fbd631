#pragma once

#include "platform/Device.h"

#include <charconv>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace host {

/// The message says which flag or variable was wrong, and how.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Option {
    /// Without its dashes.
    std::string name;
    /// What the help calls the value; empty for a switch.
    std::string value;
    std::string help;
    /// Throws std::invalid_argument, saying what it expected.
    std::function<void(const std::string&)> apply;
    /// The environment variable that stands in for the flag, if any.
    std::string variable;
};

/// Applies the environment and then the arguments, as "--name value" or "--name=value". Throws UsageError.
void applyOptions(const std::vector<Option>& options, const std::vector<std::string>& arguments);
std::string describeOptions(const std::vector<Option>& options);

/// Nothing unless the whole text is such a number.
template <class Number>
std::optional<Number> toNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// Values that several programs take. Each throws std::invalid_argument.
std::uint64_t parseSeed(const std::string& text);
platform::ScreenSize parseSize(const std::string& text);
std::string parseLanguage(const std::string& text);
std::string parseWebAddress(const std::string& text);

} // namespace host
