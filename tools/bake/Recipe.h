#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bake {

/// The bytes of files, by their paths in the asset folder.
using Files = std::map<std::string, std::string>;

/// How some files are made.
struct Recipe {
    /// Everything that the result depends on. While it stays the same, the files are not made again.
    std::string inputs;
    std::function<Files()> make;
};

/// For a file that is cheap to make, and so is its own input.
Recipe copyOf(const std::string& path, std::string bytes);

/// Brings `folder` up to date: runs the recipes whose inputs are new, removes what no recipe makes any more, and
/// lists all files in index.txt. Gives that list. A new `toolVersion` makes everything again.
std::vector<std::string> follow(const std::vector<Recipe>& recipes, const std::filesystem::path& folder,
                                const std::string& toolVersion);

} // namespace bake
