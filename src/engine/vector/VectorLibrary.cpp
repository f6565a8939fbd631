/*
 * Reads the symbol manifest into ready-made clips once, and hands out copies of them. Parts nest:
 * reading a part reads its content, whose frames read further parts, until shapes end the descent.
 * The parsed symbols stay in the library as untouched patterns.
 */
#include "engine/vector/VectorLibrary.h"

#include "engine/assets/XmlFile.h"

namespace engine {
namespace {

constexpr const char* MANIFEST = "symbols/manifest.xml";

// Declared ahead because readFrame and readPart call each other.
VectorClip readPart(const XmlNode& node);

void readChannels(const XmlNode& node, const char* attribute, std::array<double, 4>& channels) {
    // Without the attribute the channels keep their defaults, so a part with no `multiply` or
    // `add` has an unchanged colour.
    if (node.has(attribute))
        std::copy_n(node.numbers(attribute, channels.size()).begin(), channels.size(), channels.begin());
}

Filter readFilter(const XmlNode& node) {
    Filter filter;
    filter.kind = node.name() == "shadow" ? Filter::Kind::Shadow : Filter::Kind::Blur;
    filter.blurX = node.number("blurX", 0);
    filter.blurY = node.number("blurY", 0);
    filter.distance = node.number("distance", 0);
    // Falls back to the default in Filter, 45 degrees, and not to 0 as the lengths do.
    filter.angle = node.number("angle", filter.angle);
    readChannels(node, "color", filter.color);
    return filter;
}

VectorClip::Frame readFrame(const XmlNode& node) {
    VectorClip::Frame frame{node.text("label", "")};
    // Other children are passed over here; blurs and shadows are picked up by readPart.
    for (const XmlNode& child : node.children())
        if (child.name() == "shape" || child.name() == "clip")
            frame.children.push_back(readPart(child));
    return frame;
}

VectorClip readContent(const XmlNode& node) {
    if (node.name() == "shape") {
        const VectorClip::Drawing drawing{node.siblingFile("file"), node.number("width"), node.number("height")};
        if (drawing.width <= 0 || drawing.height <= 0)
            node.fail(drawing.path + " has no size");
        return VectorClip(drawing);
    }
    std::vector<VectorClip::Frame> frames;
    for (const XmlNode& frame : node.children("frame"))
        frames.push_back(readFrame(frame));
    // A clip without frame elements is its own single frame, with its parts directly inside it.
    // This also keeps the rule that a VectorClip has at least one frame, even for an empty
    // element. Once there is a frame element, parts beside it are not read.
    if (frames.empty())
        frames.push_back(readFrame(node));
    return VectorClip(std::move(frames));
}

VectorClip readPart(const XmlNode& node) {
    VectorClip part = readContent(node);
    part.name = node.text("name", "");
    if (node.has("matrix")) {
        const std::vector<double> m = node.numbers("matrix", 6);
        // In the order a, b, c, d, tx, ty, as in concatenated().
        part.transform = {m[0], m[1], m[2], m[3], m[4], m[5]};
    }
    readChannels(node, "multiply", part.colorTransform.multiply);
    readChannels(node, "add", part.colorTransform.add);
    // Document order is kept, and it is the order in which the filters are applied.
    for (const XmlNode& child : node.children())
        if (child.name() == "blur" || child.name() == "shadow")
            part.filters.push_back(readFilter(child));
    return part;
}

} // namespace

VectorClip VectorLibrary::instantiate(const std::string& name) {
    if (!contains(name))
        throw platform::AssetError(std::string(MANIFEST) + " has no symbol \"" + name + "\"");
    // Returned by value, so moving or restyling the instance leaves the stored symbol as it was.
    return symbols().at(name);
}

const VectorLibrary::Symbols& VectorLibrary::symbols() {
    if (!_symbols) {
        const XmlFile manifest(MANIFEST, _files.read(MANIFEST));
        Symbols read;
        // With emplace, the first of two symbols with the same name stays.
        for (const XmlNode& symbol : manifest.root("symbols").children("symbol"))
            read.emplace(symbol.text("name"), readPart(symbol));
        // Stored only after the whole manifest has been read: an exception on the way leaves
        // nothing half filled, and the next question reads again.
        _symbols = std::move(read);
    }
    return *_symbols;
}

} // namespace engine
