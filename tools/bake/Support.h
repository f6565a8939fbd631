#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// A fault in the sources or the arguments, worded for whoever must mend it.
struct Error : std::runtime_error {
    Error(const std::string& where, const std::string& what) : std::runtime_error(where + ": " + what) {}
};

/// "art/units/tank.svg:12"
std::string place(const std::filesystem::path& file, int line = 0);
std::string quote(std::string_view text);

std::string readFile(const std::filesystem::path& file);
/// Makes the folders on the way, and leaves no half-written file behind.
void writeFile(const std::filesystem::path& file, std::string_view bytes);
/// The files under a folder that have this extension, in name order.
std::vector<std::filesystem::path> filesUnder(const std::filesystem::path& folder, std::string_view extension);

/// Splits at white space and commas.
std::vector<std::string> words(std::string_view text);
double toNumber(std::string_view text, const std::string& where);
std::vector<double> toNumbers(std::string_view text, size_t count, const std::string& where);
/// At most three decimals, and no trailing zeros.
std::string toText(double number);
std::string megabytes(size_t bytes);

/// Runs `job` for 0 to `count - 1` on all cores, then throws the first error, if any.
void inParallel(size_t count, const std::function<void(size_t)>& job);

} // namespace bake
