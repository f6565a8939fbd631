/*
 * Gathers recipes for every asset, has them followed into the output folder and reports what the
 * resulting pictures cost. Clips go into sheets and stills into symbols, while fonts and sounds
 * bring recipes of their own. Following the recipes yields the list of files that the cost report
 * reads, so the report comes last.
 */
#include "bake/Bake.h"

#include "bake/Fonts.h"
#include "bake/Sheets.h"
#include "bake/Support.h"
#include "bake/Symbols.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace bake {
namespace {

constexpr size_t FOLDER_MEMORY_BUDGET = size_t{128} << 20;
constexpr size_t DOWNLOAD_BUDGET = size_t{10} << 20;

std::vector<Recipe> soundRecipes(const fs::path& sounds) {
    std::vector<Recipe> recipes;
    if (fs::is_directory(sounds))
        for (const fs::path& file : filesUnder(sounds, ".ogg"))
            recipes.push_back(copyOf(file.lexically_relative(sounds), readFile(file)));
    return recipes;
}

// A PNG holds its width at byte 16 and its height at byte 20, highest byte first. The lower two of
// the four bytes are read, enough for sides up to 65535. Bytes 4 and 0 give 4 * 256 = 1024, and
// 1024 x 512 pixels at four bytes each make 2097152.
size_t decodedSize(const std::string& png) {
    const auto number = [&](size_t at) {
        return size_t{static_cast<uint8_t>(png.at(at + 2))} << 8 | static_cast<uint8_t>(png.at(at + 3));
    };
    constexpr size_t WIDTH_AT = 16, HEIGHT_AT = 20;
    return number(WIDTH_AT) * number(HEIGHT_AT) * 4;
}

void reportCosts(const fs::path& output, const std::vector<std::string>& files, std::ostream& report) {
    std::map<std::string, size_t> memory;
    size_t download = 0;
    for (const std::string& path : files) {
        if (path.ends_with(".ogg") || path.find("/1x/") != path.npos)
            continue;
        download += fs::file_size(output / path);
        // The font pictures lie in no 2x folder, so they count as download but not as texture
        // memory.
        if (const size_t end = path.find("/2x/"); end != path.npos && path.ends_with(".png"))
            memory[path.substr(0, end)] += decodedSize(readFile(output / path));
    }
    const auto cost = [](size_t bytes, size_t budget) {
        return megabytes(bytes) + (bytes > budget ? " (warning: the budget is " + megabytes(budget) + ")" : "");
    };
    for (const auto& [folder, bytes] : memory)
        report << folder << " at factor 2: " << cost(bytes, FOLDER_MEMORY_BUDGET) << " of textures\n";
    report << "all pictures at factor 2: " << cost(download, DOWNLOAD_BUDGET) << " of files\n";
}

} // namespace

void bakeAssets(Library& library, const fs::path& sounds, const fs::path& output, std::ostream& report) {
    std::vector<const Picture*> clips, stills;
    for (const Picture* picture : library.pictures({library.folder()}))
        (picture->kind == Picture::Kind::Clip ? clips : stills).push_back(picture);
    for (const std::string& clash : prefixClashes(clips))
        report << "warning: " << clash << '\n';

    std::vector<Recipe> recipes = sheetRecipes(library, clips);
    for (auto more : {fontRecipes(), symbolRecipes(library, stills), soundRecipes(sounds)})
        std::ranges::move(more, std::back_inserter(recipes));
    // The version is a hash of the running program's own file, so a changed build gets a new one.
    const std::string toolVersion = std::to_string(std::hash<std::string>()(readFile("/proc/self/exe")));
    reportCosts(output, follow(recipes, output, toolVersion), report);
}

} // namespace bake
