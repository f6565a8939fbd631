/*
 * Builds the recipes for the symbols folder: drawings of the stills, flags for the locales, and a
 * manifest that names them. SymbolFolder collects recipes and manifest entries side by side, and
 * declare keeps the names unique across stills and flags. Stills are composed while the recipes
 * are listed, but a flag is drawn only when its recipe runs. The manifest has to come last, since
 * it is written from what was declared before.
 */
#include "bake/Symbols.h"

#include "bake/Composer.h"
#include "bake/Png.h"
#include "bake/Support.h"

#include <fstream>
#include <glib.h>

namespace fs = std::filesystem;

namespace bake {
namespace {

constexpr int FLAG_WIDTH = 60;
constexpr int FLAG_HEIGHT = 45;
/// A flag with more SVG than this has a coat of arms, which is slow to fetch and to draw, and is shipped as pixels.
constexpr size_t HEAVY_FLAG_BYTES = 6000;
constexpr int HEAVY_FLAG_DENSITY = 2;

std::string base64(const std::string& bytes) {
    // GLib allocates the text, so g_free must release it; the return copies it into a string
    // first.
    const std::unique_ptr<gchar, decltype(&g_free)> text(
        g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size()), g_free);
    return text.get();
}

// Gives a flag as SVG of one fixed size. One that is still longer than HEAVY_FLAG_BYTES after its
// metadata is gone becomes a PNG of 120 by 90 pixels inside a small SVG of 60 by 45.
std::string flagDrawing(const fs::path& file) {
    Element flag = readXml(file);
    // The view box must be settled before width and height are overwritten, as a flag without one
    // takes it from its old size.
    flag.set("viewBox", flag.get("viewBox", "0 0 " + toText(toNumber(flag.get("width", "640"), place(file))) + ' ' +
                                                toText(toNumber(flag.get("height", "480"), place(file)))));
    flag.set("width", toText(FLAG_WIDTH));
    flag.set("height", toText(FLAG_HEIGHT));
    // Stretches the flag to fill the size, whatever its own proportions.
    flag.set("preserveAspectRatio", "none");
    std::erase_if(flag.children, [](const Element& child) { return child.name == "metadata"; });
    std::string svg = toXml(flag);
    if (svg.size() <= HEAVY_FLAG_BYTES)
        return svg;

    const Image pixels = rasterise(svg, FLAG_WIDTH * HEAVY_FLAG_DENSITY, FLAG_HEIGHT * HEAVY_FLAG_DENSITY, place(file));
    Element image{.name = "image", .attributes = {{"width", toText(FLAG_WIDTH)}, {"height", toText(FLAG_HEIGHT)}}};
    // Copies only width and height, as the image gets its href further down.
    Element wrapper{.name = "svg", .attributes = image.attributes};
    wrapper.set("viewBox", "0 0 " + toText(FLAG_WIDTH) + ' ' + toText(FLAG_HEIGHT));
    wrapper.set("xmlns", "http://www.w3.org/2000/svg");
    image.set("href", "data:image/png;base64," + base64(encodePalettePng(pixels)));
    wrapper.children.push_back(image);
    return toXml(wrapper);
}

Element shape(const std::string& file, int width, int height) {
    return {.name = "shape", .attributes = {{"file", file}, {"width", toText(width)}, {"height", toText(height)}}};
}

class SymbolFolder {
public:
    void addStill(Library& library, const Picture& still) {
        Element clip{.name = "clip"};
        for (int frame = 0; frame < still.frameCount(); ++frame) {
            const std::string file = still.frameName(frame) + ".svg";
            _recipes.push_back(copyOf("symbols/" + file, compose(library, still, frame)));
            clip.children.push_back({.name = "frame", .children = {shape(file, still.width(), still.height())}});
        }
        // A still with frames is declared as a clip, one without as the bare shape of its frame 0.
        // The latter needs frameCount() to be at least 1.
        declare(still.name, still.frames > 0 ? clip : clip.children[0].children[0], still.where);
    }

    void addFlags(const fs::path& table) {
        std::ifstream lines(table);
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            // Blank lines and comments are counted too, so that errors name the right line.
            const std::string where = place(table, ++number);
            const std::vector<std::string> row = words(line);
            if (row.empty() || row[0].starts_with('#'))
                continue;
            if (row.size() < 2)
                throw Error(where, "expected a locale id and a country code");
            // The row "en gb" makes the symbol "en" in en.svg from the flag gb.svg. Words after
            // the second are ignored.
            const fs::path source = fs::path(FLAG_FOLDER) / (row[1] + ".svg");
            const std::string file = row[0] + ".svg";
            // The source is read now for the inputs and again when the recipe runs. The lambda
            // copies its names, because it outlives this loop.
            _recipes.push_back({file + readFile(source), [=] {
                                    return Files{{"symbols/" + file, flagDrawing(source)}};
                                }});
            declare(row[0], shape(file, FLAG_WIDTH, FLAG_HEIGHT), where);
        }
    }

    // Call this once and last: it moves the recipes out, and a symbol declared later would be
    // missing from the manifest.
    std::vector<Recipe> finish() {
        _recipes.push_back(copyOf("symbols/manifest.xml", toXml(_manifest)));
        return std::move(_recipes);
    }

private:
    void declare(const std::string& name, Element view, const std::string& where) {
        if (const auto [first, added] = _places.emplace(name, where); !added)
            throw Error(where, "the symbol is already made by " + first->second);
        // `view` is a copy, so naming it leaves the caller's element alone.
        view.set("name", "view");
        _manifest.children.push_back({.name = "symbol", .attributes = {{"name", name}}, .children = {view}});
    }

    std::vector<Recipe> _recipes;
    Element _manifest{.name = "symbols"};
    std::map<std::string, std::string> _places;
};

} // namespace

std::vector<Recipe> symbolRecipes(Library& library, const std::vector<const Picture*>& stills) {
    SymbolFolder folder;
    for (const Picture* still : stills)
        folder.addStill(library, *still);
    folder.addFlags(library.folder() / "flags/countries.txt");
    return folder.finish();
}

} // namespace bake
