/*
 * Reads SVG drawings and prepares them for composing: the metadata becomes pictures with their
 * poses and tracks, classes become attributes, text becomes outlines, and parts are indexed by id.
 * A library keeps each drawing after its first reading and hands out references and pointers to
 * it. These hold for as long as the library lives, because its map does not move entries and a
 * drawing's pictures and elements are left alone once it is constructed.
 */
#include "bake/Drawing.h"

#include "bake/Lettering.h"
#include "bake/Support.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace fs = std::filesystem;

namespace bake {
namespace {

const std::set<std::string> NUMERIC_TRACKS{"x", "y", "rotate", "skew", "scale", "scale-x", "scale-y", "opacity"};
const std::map<std::string, Ease> EASES{
    {"smooth", Ease::Smooth}, {"linear", Ease::Linear}, {"in", Ease::In}, {"out", Ease::Out}, {"step", Ease::Step}};
const std::map<std::string, Picture::Kind> KINDS{
    {"still", Picture::Kind::Still}, {"clip", Picture::Kind::Clip}, {"poses", Picture::Kind::Poses}};

Box toBox(const std::string& text, const std::string& where) {
    const std::vector<double> numbers = toNumbers(text, 4, where);
    if (numbers[2] <= 0 || numbers[3] <= 0)
        throw Error(where, "the box " + quote(text) + " is empty");
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

// Takes the element by value because reading uses it up: once `part` and `ease` are taken out,
// each attribute left must be a track. The one ease applies to all tracks of the pose.
Pose readPose(Element element, const fs::path& file) {
    Pose pose{.parts = words(element.take("part").value_or("")), .tracks = {}, .where = place(file, element.line)};
    if (element.name != "pose" || pose.parts.empty())
        throw Error(pose.where, "expected <pose part=\"...\">");
    const auto ease = EASES.find(element.take("ease").value_or("smooth"));
    if (ease == EASES.end())
        throw Error(pose.where, "ease should be linear, in, out or step");
    for (const auto& [name, keys] : element.attributes) {
        const bool numeric = NUMERIC_TRACKS.contains(name);
        const std::string where = pose.where + ": " + name + " of " + quote(pose.parts[0]);
        if (!numeric && name != "show" && name != "class")
            throw Error(where, "there is no such track");
        pose.tracks.try_emplace(name, keys, numeric, ease->second, where);
    }
    return pose;
}

// Each known attribute is taken out as it is read, so whatever remains at the end is a misspelling
// or doesn't suit this kind of picture.
Picture readPicture(Element element, const Drawing& drawing) {
    Picture picture;
    picture.drawing = &drawing;
    picture.where = place(drawing.file, element.line);
    picture.name = element.take("name").value_or("");
    if (!KINDS.contains(element.name) || picture.name.empty())
        throw Error(picture.where, "expected <still>, <clip> or <poses> with a name");
    picture.kind = KINDS.at(element.name);
    picture.where += ": " + quote(picture.name);
    if (!std::ranges::all_of(picture.name, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; }))
        throw Error(picture.where, "a name can hold only letters, digits, - and _");

    const auto number = [&](const char* name, const char* fallback) {
        return toNumber(element.take(name).value_or(fallback), picture.where);
    };
    const auto list = [&](const char* name) { return words(element.take(name).value_or("")); };
    picture.scale = number("scale", "1");
    picture.frames = static_cast<int>(number("frames", "0"));
    picture.first = static_cast<int>(number("first", "0"));
    picture.only = list("only");
    picture.like = list("like");
    picture.folders = list("folders");
    picture.loop = element.take("loop") != "no";
    // This needs `frames` to be read already, as the order is asked for with one number per frame.
    if (const auto order = element.take("order"))
        picture.order = toNumbers(*order, static_cast<size_t>(picture.frameCount()), picture.where);
    if (const auto hitbox = element.take("hitbox"))
        picture.hitbox = toBox(*hitbox, picture.where);
    if (const auto mirrored = element.take("mirrored-hitbox"))
        picture.mirroredHitbox = toBox(*mirrored, picture.where);
    // Poses have no box of their own, so a `box` on them is left over and reported as unknown. For
    // the others the whole drawing is the default: without a viewBox, a width of 40 and a height
    // of 30 give "0 0 40 30".
    if (picture.kind != Picture::Kind::Poses) {
        const Element& root = drawing.root;
        const std::string whole = root.get("viewBox", "0 0 " + root.get("width") + " " + root.get("height"));
        picture.box = toBox(element.take("box").value_or(whole), picture.where);
    }
    if (!element.attributes.empty())
        throw Error(picture.where, "unknown attribute " + quote(element.attributes[0].first));
    if (picture.scale <= 0 || picture.frames < 0 || picture.first < 0)
        throw Error(picture.where, "scale, frames and first must be positive");
    for (const Element& child : element.children)
        if (!child.name.empty())
            picture.poses.push_back(readPose(child, drawing.file));
    return picture;
}

// Collects style elements at any depth before a class is looked up, so a class may be used above
// its definition. They go into the drawing's own copy of the palette and don't reach other files.
void readStyles(Element& element, Drawing& drawing) {
    for (Element& child : element.children) {
        if (child.name != "style")
            readStyles(child, drawing);
        else
            for (const Element& css : child.children)
                drawing.styles.add(css.text, place(drawing.file, child.line));
    }
}

void applyStyles(Element& element, const Drawing& drawing) {
    for (const std::string& name : words(element.take("class").value_or("")))
        if (!drawing.styles.apply(name, element))
            throw Error(place(drawing.file, element.line), "the palette has no class " + quote(name));
    if (const auto style = element.take("style"))
        Styles::declare(*style, element);
    if (auto link = element.take("xlink:href"))
        element.set("href", std::move(*link));
    // The metadata has to go before the descent. A pose's `class` attribute is a track with keys,
    // and looking those up as class names would fail.
    std::erase_if(element.children, [](const Element& child) {
        return child.name == "metadata" || child.name == "style" || child.name == "title" || child.name == "desc";
    });
    for (Element& child : element.children)
        applyStyles(child, drawing);
}

// Stores pointers into the tree, so no element may be added, removed or moved afterwards.
void indexParts(const Element& element, Drawing& drawing) {
    if (const std::string* id = element.find("id"); id && !drawing.parts.emplace(*id, &element).second)
        throw Error(place(drawing.file, element.line), "the id " + quote(*id) + " is used twice");
    for (const Element& child : element.children)
        indexParts(child, drawing);
}

} // namespace

// Rounds to the nearest pixel, halves upwards, and never below 1: a box 25 wide at scale 0.5 gives
// 12.5 and so 13.
int Picture::width() const {
    return std::max(1, static_cast<int>(std::lround(box.width * scale)));
}

int Picture::height() const {
    return std::max(1, static_cast<int>(std::lround(box.height * scale)));
}

std::string Picture::frameName(int frame) const {
    if (frames == 0)
        return name;
    // All numbers of a clip are equally long, since the game orders frames by name.
    const std::string number = std::to_string(first + frame);
    // The last number sets the length, with two digits at least. Ten frames from 95 end at 104, so
    // the first is "-095". `frame` must lie below `frames`, or the subtraction below could wrap
    // around.
    const size_t digits = std::max<size_t>(2, std::to_string(first + frames - 1).size());
    return name + '-' + std::string(digits - number.size(), '0') + number;
}

// The order of these steps matters. Pictures are read while the metadata is still there, and
// styles are collected before `applyStyles` removes their elements. Indexing comes last, when the
// tree has its final shape. Pictures keep the address of this drawing, which is why it can't be
// copied.
Drawing::Drawing(fs::path path, Styles palette)
    : file(std::move(path)), styles(std::move(palette)), root(readXml(file)) {
    for (const Element& child : root.children)
        if (child.name == "metadata")
            for (const Element& entry : child.children)
                if (!entry.name.empty())
                    pictures.push_back(readPicture(entry, *this));
    readStyles(root, *this);
    applyStyles(root, *this);
    outlineText(root, file);
    indexParts(root, *this);
}

const Picture& Drawing::picture(const std::string& name, const std::string& askedAt) const {
    const auto found = std::ranges::find(pictures, name, &Picture::name);
    if (found == pictures.end())
        throw Error(askedAt, place(file) + " has no still, clip or poses named " + quote(name));
    return *found;
}

Library::Library(const fs::path& artFolder) : _folder(artFolder) {
    const fs::path palette = artFolder / "palette.css";
    _palette.add(readFile(palette), place(palette));
}

// The normalised absolute path makes different spellings of one file share an entry. The lock is
// held while a new file is read, so two threads can't read it twice. If reading throws, nothing is
// stored.
const Drawing& Library::drawing(const fs::path& file) {
    const fs::path key = fs::absolute(file).lexically_normal();
    const std::lock_guard lock(_mutex);
    return _drawings.try_emplace(key, key, _palette).first->second;
}

// The path counts from the folder of the referring file, not from the art folder. Checking here
// lets the error name the line with the link.
const Drawing& Library::linked(const Drawing& from, const std::string& relativePath, int line) {
    if (relativePath.empty())
        return from;
    const fs::path file = from.file.parent_path() / relativePath;
    if (!fs::is_regular_file(file))
        throw Error(place(from.file, line), "there is no file " + quote(relativePath));
    return drawing(file);
}

// Poses are left out, since they have no box to draw and are reached by name through
// `Drawing::picture`.
std::vector<const Picture*> Library::pictures(const std::vector<fs::path>& sources) {
    std::vector<const Picture*> found;
    for (const fs::path& source : sources)
        for (const fs::path& file : fs::is_directory(source) ? filesUnder(source, ".svg") : std::vector{source})
            for (const Picture& picture : drawing(file).pictures)
                if (picture.kind != Picture::Kind::Poses)
                    found.push_back(&picture);
    return found;
}

} // namespace bake
