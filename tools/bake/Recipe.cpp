/*
 * Keeps a folder of made files in step with its recipes. `follow` compares the hash of each recipe
 * with the stamps of the last run, keeps what still matches, removes the rest and makes only what
 * is due.
 */
#include "bake/Recipe.h"

#include "bake/Support.h"

#include <algorithm>
#include <fstream>
#include <set>

namespace fs = std::filesystem;

namespace bake {
namespace {

/// The files that were made from inputs with this hash.
using Stamps = std::map<std::string, std::vector<std::string>>;

Stamps readStamps(const fs::path& file) {
    Stamps stamps;
    std::ifstream lines(file);
    // `ignore` skips the one space after the hash, so a path may itself hold spaces. A missing
    // stamp file reads as no stamps, which makes every recipe due.
    for (std::string hash, path; lines >> hash && lines.ignore() && std::getline(lines, path);)
        stamps[hash].push_back(path);
    return stamps;
}

void writeStamps(const fs::path& file, const Stamps& stamps) {
    std::string lines;
    for (const auto& [hash, paths] : stamps)
        for (const std::string& path : paths)
            lines += hash + ' ' + path + '\n';
    writeFile(file, lines);
}

} // namespace

// The path is part of the inputs, so equal bytes at two paths get separate stamps.
Recipe copyOf(const std::string& path, std::string bytes) {
    return {path + bytes, [path, bytes] { return Files{{path, bytes}}; }};
}

std::vector<std::string> follow(const std::vector<Recipe>& recipes, const fs::path& folder,
                                const std::string& toolVersion) {
    const fs::path stampFile = folder / ".stamps";
    Stamps stale = readStamps(stampFile);
    Stamps stamps;
    std::vector<std::pair<std::string, const Recipe*>> due;
    for (const Recipe& recipe : recipes) {
        const std::string hash = std::to_string(std::hash<std::string>()(toolVersion + recipe.inputs));
        const auto made = stale.find(hash);
        // A missing file makes its recipe due again. Stamps that hold are moved out of `stale`,
        // which leaves there just the files to remove.
        if (made != stale.end() && std::ranges::all_of(made->second, [&](auto& path) { return exists(folder / path); }))
            stamps.insert(stale.extract(made));
        else
            due.emplace_back(hash, &recipe);
    }

    // Should the rest be cut short, no stamp may vouch for a file that has changed since.
    writeStamps(stampFile, stamps);
    // This must come before the making: a changed recipe may write to the same path as before, and
    // its new file would be lost.
    for (const auto& [hash, paths] : stale)
        for (const std::string& path : paths)
            fs::remove(folder / path);

    std::vector<std::vector<std::string>> written(due.size());
    inParallel(due.size(), [&](size_t i) {
        for (const auto& [path, bytes] : due[i].second->make()) {
            writeFile(folder / path, bytes);
            written[i].push_back(path);
        }
    });
    // Done after the tasks, since they can't all write to one map at once.
    for (size_t i = 0; i < due.size(); ++i)
        stamps[due[i].first] = written[i];
    writeStamps(stampFile, stamps);

    std::set<std::string> all;
    for (const auto& [hash, paths] : stamps)
        all.insert(paths.begin(), paths.end());
    std::string index;
    for (const std::string& path : all)
        index += path + '\n';
    writeFile(folder / "index.txt", index);
    return {all.begin(), all.end()};
}

} // namespace bake
