/*
 * Turns clips into recipes that bake packed texture sheets, and finds clips whose frame names
 * would be mistaken for another's. sheetRecipes groups the clips by drawing and folder list and
 * composes the SVG of their frames at once, while rasterising, cropping and packing wait in
 * bakeSheets until a recipe runs. The recipes for both factors share one batch, and the batch
 * points to the clips, so the clips must outlive the recipes.
 */
#include "bake/Sheets.h"

#include "bake/Composer.h"
#include "bake/Packer.h"
#include "bake/Png.h"
#include "bake/Support.h"

#include <algorithm>
#include <set>

namespace bake {
namespace {

constexpr int SCALE_FACTORS[] = {2, 1};

struct Frame {
    const Picture* clip;
    std::string name;
    std::string svg;
};

/// The frames that are packed together.
struct Batch {
    std::string name;
    std::vector<std::string> folders;
    std::vector<Frame> frames = {};
};

// `ink` is where the cropped picture lay in the whole frame, `area` where it went on the sheet.
// The offsets are negated so that the trimmed margin can be put back: ink at (12, 6) in a clip of
// 50 by 40 at factor 2 gives frameX -12, frameY -6 and a frame of 100 by 80.
Element record(const Frame& frame, int factor, const Rect& ink, const Rect& area) {
    return {.name = "SubTexture",
            .attributes = {{"name", frame.name},
                           {"x", toText(area.x)},
                           {"y", toText(area.y)},
                           {"width", toText(area.width)},
                           {"height", toText(area.height)},
                           {"frameX", toText(-ink.x)},
                           {"frameY", toText(-ink.y)},
                           {"frameWidth", toText(frame.clip->width() * factor)},
                           {"frameHeight", toText(frame.clip->height() * factor)}}};
}

Files bakeSheets(const Batch& batch, int factor) {
    // These two and packing.places run parallel to batch.frames, so an index means the same frame
    // in each.
    std::vector<Image> pictures;
    std::vector<Rect> inks;
    for (const auto& [clip, name, svg] : batch.frames) {
        const Image whole = rasterise(svg, clip->width() * factor, clip->height() * factor, clip->where);
        // Only the ink has to fit: a frame wider than a sheet passes if enough of it is empty.
        const Rect& ink = inks.emplace_back(whole.inkBounds());
        if (std::max(ink.width, ink.height) > SHEET_SIDE)
            throw Error(clip->where, "at factor " + toText(factor) + " a frame is larger than a sheet");
        pictures.push_back(whole.cropped(ink));
    }

    const Packing packing = pack(pictures);
    Files files;
    for (size_t sheet = 0; sheet < packing.sheets.size(); ++sheet) {
        const std::string name = batch.name + '.' + std::to_string(sheet);
        Element atlas{.name = "TextureAtlas", .attributes = {{"imagePath", name + ".png"}}};
        for (size_t i = 0; i < batch.frames.size(); ++i)
            if (packing.places[i].sheet == sheet)
                atlas.children.push_back(record(batch.frames[i], factor, inks[i], packing.places[i].area));
        // Encoded once, then stored for each folder. Sheet 0 of a batch "tank" at factor 2 becomes
        // "2x/tank.0.png" in the folder.
        const std::string png = encodePalettePng(packing.sheets[sheet]);
        for (const std::string& folder : batch.folders) {
            const std::string path = folder + '/' + toText(factor) + "x/" + name;
            files[path + ".png"] = png;
            files[path + ".xml"] = toXml(atlas);
        }
    }
    return files;
}

} // namespace

std::vector<Recipe> sheetRecipes(Library& library, const std::vector<const Picture*>& clips) {
    std::vector<std::shared_ptr<Batch>> batches;
    std::map<std::pair<const Drawing*, std::vector<std::string>>, Batch*> batchOf;
    for (const Picture* clip : clips) {
        if (clip->folders.empty())
            continue;
        // A new key starts out null. The pointer stays good while the vector grows, since the
        // batch itself lives on the heap.
        Batch*& batch = batchOf[{clip->drawing, clip->folders}];
        if (!batch)
            batch = batches.emplace_back(std::make_shared<Batch>(Batch{clip->frameName(0), clip->folders})).get();
        for (int frame = 0; frame < clip->frameCount(); ++frame)
            batch->frames.push_back({clip, clip->frameName(frame), compose(library, *clip, frame)});
    }
    // The longest first, so that no core is left working alone at the end.
    std::ranges::stable_sort(batches, std::greater(), [](const auto& batch) { return batch->frames.size(); });

    std::vector<Recipe> recipes;
    for (const int factor : SCALE_FACTORS) {
        for (const auto& batch : batches) {
            // The batch's name needs no place here, as it is the name of the first frame.
            std::string inputs = toText(factor);
            for (const std::string& folder : batch->folders)
                inputs += ' ' + folder;
            for (const Frame& frame : batch->frames)
                inputs += frame.name + frame.svg;
            recipes.push_back({std::move(inputs), [batch, factor] { return bakeSheets(*batch, factor); }});
        }
    }
    return recipes;
}

std::vector<std::string> prefixClashes(const std::vector<const Picture*>& clips) {
    std::map<std::string, std::map<std::string, const Picture*>> folders;
    for (const Picture* clip : clips)
        for (const std::string& folder : clip->folders)
            for (int frame = 0; frame < clip->frameCount(); ++frame)
                if (const auto [entry, added] = folders[folder].emplace(clip->frameName(frame), clip); !added)
                    throw Error(clip->where, quote(entry->first) + " is already made by " + entry->second->where);

    // A set, since a clip with several frames or folders would repeat its line.
    std::set<std::string> clashes;
    // Only clips that share a folder can clash: there, a sequence "run" also catches the frames of
    // a clip "runner".
    for (const auto& [folder, textures] : folders)
        for (const Picture* sequence : clips)
            if (sequence->frames > 0 && std::ranges::count(sequence->folders, folder) > 0)
                for (const auto& [name, clip] : textures)
                    if (name.starts_with(sequence->name) && clip->name != sequence->name)
                        clashes.insert(clip->where + " falls into the sequence " + quote(sequence->name));
    return {clashes.begin(), clashes.end()};
}

} // namespace bake
