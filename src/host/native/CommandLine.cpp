/*
 * Turns the command line and the environment into calls of the options' own functions. The whole
 * command line is split and checked first, then values from the environment are applied, then the
 * flags. The parsers at the end suit such functions: they throw std::invalid_argument with a
 * phrase for what they expected, and apply() builds the full message around it.
 */
#include "host/native/CommandLine.h"

#include "host/common/HostDevice.h"

#include <algorithm>
#include <cstdlib>

namespace host {
namespace {

// For --seed with the value abc the message is: --seed takes a whole number from 0 up, not "abc".
// Other kinds of exception pass through unchanged.
void apply(const Option& option, const std::string& source, const std::string& value) {
    try {
        option.apply(value);
    } catch (const std::invalid_argument& expected) {
        throw UsageError(source + " takes " + expected.what() + ", not \"" + value + '"');
    }
}

// `option` points into the caller's list, which must stay as it is while this is in use;
// applyOptions() also compares these addresses to see which flags were given.
struct Given {
    const Option* option;
    std::string flag;
    std::string value;
};

std::vector<Given> parse(const std::vector<Option>& options, const std::vector<std::string>& arguments) {
    std::vector<Given> given;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        // Only the first equals sign splits, so a web address may contain more of them. Without
        // one, `equals` is npos and the flag is the whole argument.
        const std::size_t equals = argument->find('=');
        const std::string flag = argument->substr(0, equals);
        const auto option = std::find_if(options.begin(), options.end(),
                                         [&](const Option& candidate) { return "--" + candidate.name == flag; });
        if (option == options.end())
            throw UsageError("unknown option " + flag + " (--help lists them)");

        std::string value;
        // The next argument is taken as it is, even if it begins with a dash.
        if (equals != std::string::npos)
            value = argument->substr(equals + 1);
        else if (!option->value.empty() && argument + 1 != arguments.end())
            value = *++argument;
        // Catches both mistakes at once: a switch that was handed a value, and an option whose
        // value is missing or empty, as in "--seed=".
        if (option->value.empty() != value.empty())
            throw UsageError(flag + (value.empty() ? " needs a value: " + option->value : " takes no value"));
        given.push_back({&*option, flag, value});
    }
    return given;
}

} // namespace

void applyOptions(const std::vector<Option>& options, const std::vector<std::string>& arguments) {
    // Done before anything is applied, so an unknown flag leaves the caller's values untouched.
    const std::vector<Given> given = parse(options, arguments);
    // A variable whose flag is given is not even read: it may be left over from anywhere.
    for (const Option& option : options) {
        const auto isGiven = [&](const Given& entry) { return entry.option == &option; };
        const char* value = option.variable.empty() ? nullptr : std::getenv(option.variable.c_str());
        // A variable that is set but empty counts as not set.
        if (value && *value && std::none_of(given.begin(), given.end(), isGiven))
            apply(option, option.variable, value);
    }
    // In the order given, so of two equal flags the later one is applied last.
    for (const Given& entry : given)
        apply(*entry.option, entry.flag, entry.value);
}

std::string describeOptions(const std::vector<Option>& options) {
    constexpr std::size_t COLUMN = 30;
    std::string text;
    for (const Option& option : options) {
        std::string flag = "  --" + option.name + ' ' + option.value;
        // "  --seed N" has 10 characters and is padded to 30. One that fills the column or
        // overruns it still gets one space before its help.
        flag.resize(std::max(COLUMN, flag.size() + 1), ' ');
        text += flag + option.help + (option.variable.empty() ? "" : " [" + option.variable + ']') + '\n';
    }
    return text;
}

std::uint64_t parseSeed(const std::string& text) {
    // A minus sign, trailing characters and a number too big for 64 bits all give nothing here,
    // and so the exception.
    if (const auto seed = toNumber<std::uint64_t>(text))
        return *seed;
    throw std::invalid_argument("a whole number from 0 up");
}

platform::ScreenSize parseSize(const std::string& text) {
    const std::size_t cross = text.find('x');
    // A side that is missing or is no number becomes 0, which the range check below refuses:
    // "1136x" gives 1136 and 0.
    const int width = toNumber<int>(text.substr(0, cross)).value_or(0);
    const int height = cross == std::string::npos ? 0 : toNumber<int>(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < 120 || std::max(width, height) > 8192)
        throw std::invalid_argument("a size like 1136x640, with sides from 120 to 8192");
    return {width, height};
}

std::string parseLanguage(const std::string& text) {
    // The parameter is unsigned because std::isalnum is undefined for negative values, which a
    // plain char can have.
    const auto isOfTag = [](unsigned char c) { return std::isalnum(c) || c == '-'; };
    if (text.size() < 2 || !std::all_of(text.begin(), text.end(), isOfTag))
        throw std::invalid_argument("a language tag like pl-PL");
    return text;
}

std::string parseWebAddress(const std::string& text) {
    if (!isWebAddress(text))
        throw std::invalid_argument("an http or https address");
    return text;
}

} // namespace host
