/*
 * Builds one self-contained SVG document for a frame of a picture. It copies the drawing's
 * elements recursively, applying the figure's stance to each part that has an id. Where a copied
 * attribute refers to a part or to another drawing, that target is copied too, into a shared list
 * of definitions, and the reference is pointed at its new id. Those definitions pile up while the
 * body is being copied and are then moved into the result, so a composer serves for one document.
 */
#include "bake/Composer.h"

#include "bake/Opacity.h"
#include "bake/Stance.h"
#include "bake/Support.h"

#include <algorithm>
#include <set>

namespace bake {
namespace {

constexpr int DEEPEST_USE = 40;
/// Elements that are drawn only where something refers to them.
const std::set<std::string> DEFINITIONS{"defs",    "symbol", "linearGradient", "radialGradient", "clipPath",
                                        "pattern", "mask",   "filter",         "marker"};
const std::set<std::string> DOCUMENT_ATTRIBUTES{"width", "height", "viewBox", "version", "preserveAspectRatio", "id"};

// The opacity is compared as text, so "0" hides an element but "0.0" does not.
bool isHidden(const Element& element) {
    return element.get("display") == "none" || element.get("opacity") == "0";
}

/// Copies what a picture shows, and brings in each thing that it refers to once, under a new id.
class Composer {
public:
    explicit Composer(Library& library) : _library(library) {}

    Element document(const Picture& picture, int frame) {
        // With an order of 0 2 4, frame 1 shows the tracks at moment 2. A frame beyond the end of
        // the order throws.
        const Figure& figure = posed(picture, picture.order.empty() ? frame : picture.order.at(frame));
        Element body = whole(figure, *picture.drawing);
        checkParts(picture);
        foldOpacity(body, _definitions);
        const Box& box = picture.box;
        Element svg{.name = "svg"};
        svg.attributes = {
            {"xmlns", "http://www.w3.org/2000/svg"},
            {"width", toText(picture.width())},
            {"height", toText(picture.height())},
            {"viewBox", toText(box.x) + ' ' + toText(box.y) + ' ' + toText(box.width) + ' ' + toText(box.height)},
            {"preserveAspectRatio", "none"}};
        svg.children.push_back(std::move(_definitions));
        svg.children.push_back(std::move(body));
        return svg;
    }

private:
    /// A picture in one frame. Its poses reach its own parts, and those of its props where it has none of that id.
    struct Figure {
        const Picture* picture = nullptr;
        Stance stance;
    };

    // Each pair of picture and moment gets one figure, made on first use. The map never moves its
    // entries, so the reference stays valid and the figure's address can be part of the key in
    // `_ids`.
    const Figure& posed(const Picture& picture, double frame) {
        auto [entry, added] = _figures.try_emplace({&picture, frame});
        if (added)
            entry->second = {&picture, Stance(_library, picture, frame)};
        return entry->second;
    }

    /// A misspelt part would otherwise just stand still.
    void checkParts(const Picture& picture) {
        std::set<const Drawing*> drawings{picture.drawing};
        addLinked(*picture.drawing, picture.drawing->root, drawings);
        for (const Pose& pose : picture.poses)
            for (const std::string& id : pose.parts)
                if (std::ranges::none_of(drawings, [&](const Drawing* drawing) { return drawing->parts.contains(id); }))
                    throw Error(pose.where, quote(picture.name) + " poses " + quote(id) + ", but no part has that id");
    }

    // Follows the files that `use` elements link to. A drawing that is already in the set is not
    // entered again, which ends the recursion when files refer to each other or to themselves.
    void addLinked(const Drawing& drawing, const Element& element, std::set<const Drawing*>& drawings) {
        if (const std::string* link = element.find("href"); link && element.name == "use") {
            const Drawing& other = _library.linked(drawing, link->substr(0, link->find('#')), element.line);
            if (drawings.insert(&other).second)
                addLinked(other, other.root, drawings);
        }
        for (const Element& child : element.children)
            addLinked(drawing, child, drawings);
    }

    // The root becomes a plain group that keeps attributes such as a fill, since its children may
    // inherit them. The picture's `only` list filters just its own drawing; a prop from another
    // file is copied with all its top-level parts.
    Element whole(const Figure& figure, const Drawing& drawing) {
        Element group{.name = "g"};
        for (const auto& [name, value] : drawing.root.attributes)
            if (!DOCUMENT_ATTRIBUTES.contains(name) && !name.starts_with("xml"))
                group.set(name, value);

        std::vector<std::string> only;
        if (figure.picture && figure.picture->drawing == &drawing)
            only = figure.picture->only;
        const std::vector<Element>& parts = drawing.root.children;
        for (const std::string& id : only)
            if (std::ranges::none_of(parts, [&](const Element& part) { return part.get("id") == id; }))
                throw Error(figure.picture->where, "only names " + quote(id) + ", which is no top-level part");
        for (const Element& part : parts)
            if (only.empty() || std::ranges::count(only, part.get("id")) > 0)
                addChild(group, figure, drawing, part);
        return group;
    }

    // Definitions are passed over here because `define` copies them directly when something refers
    // to them.
    void addChild(Element& parent, const Figure& figure, const Drawing& drawing, const Element& source) {
        if (source.name.empty() || DEFINITIONS.contains(source.name))
            return;
        if (Element child = copy(figure, drawing, source); !isHidden(child))
            parent.children.push_back(std::move(child));
    }

    Element copy(const Figure& figure, const Drawing& drawing, const Element& source) {
        Element element{.name = source.name, .attributes = source.attributes, .line = source.line};
        // The old id goes, as a part may be copied several times. If both the figure's drawing and
        // a prop have an "arm", the pose moves the figure's own and leaves the prop's alone.
        if (const auto id = element.take("id"); id && figure.picture) {
            const Drawing& own = *figure.picture->drawing;
            if (&drawing == &own || !own.parts.contains(*id))
                figure.stance.apply(*id, element, drawing);
        }
        const auto pose = element.take("data-pose");
        std::erase_if(element.attributes, [](const auto& pair) { return pair.first.starts_with("data-"); });
        // Returning before the links are followed keeps what a hidden part refers to out of the
        // definitions. `addChild` then drops the part, while `define` keeps it as an empty target.
        if (isHidden(element))
            return element;

        for (auto& [name, value] : element.attributes) {
            if (name == "href" && element.name != "image")
                value = '#' + define(figure, drawing, value, pose, source.line);
            else if (const size_t end = value.find(')'); value.starts_with("url(") && end != value.npos)
                value = "url(#" + define(figure, drawing, value.substr(4, end - 4), {}, source.line) + ')';
        }
        for (const Element& child : source.children)
            addChild(element, figure, drawing, child);
        return element;
    }

    /// The id, in the composed document, of what `link` points at.
    std::string define(const Figure& user, const Drawing& from, std::string link,
                       const std::optional<std::string>& pose, int line) {
        std::erase_if(link, [](char c) { return c == '\'' || c == '"'; });
        const size_t hash = link.find('#');
        const Drawing& drawing = _library.linked(from, link.substr(0, hash), line);
        const std::string id = hash == link.npos ? "" : link.substr(hash + 1);
        const Figure& figure = pose ? posedAs(drawing, *pose, place(from.file, line)) : user;

        // The figure belongs to the key because the same part can look different in another pose.
        // Two uses by the same figure share one definition.
        const std::tuple key{&figure, &drawing, id};
        if (const auto known = _ids.find(key); known != _ids.end())
            return known->second;
        if (!id.empty() && !drawing.parts.contains(id))
            throw Error(place(from.file, line), place(drawing.file) + " has no part " + quote(id));
        // An id is recorded only after its copy is finished, so a part that contains itself is
        // never found as known. The depth count is what ends such a loop.
        if (++_depth > DEEPEST_USE)
            throw Error(place(from.file, line), quote(link) + " ends up using itself");
        Element definition = id.empty() ? whole(figure, drawing) : copy(figure, drawing, *drawing.parts.at(id));
        --_depth;

        // Nested definitions are recorded first, so the count is unused as a number by now: if the
        // first part copied uses another, the inner one becomes d0 and the outer d1.
        const std::string newId = 'd' + std::to_string(_ids.size());
        definition.set("id", newId);
        _definitions.children.push_back(std::move(definition));
        return _ids[key] = newId;
    }

    // "walk 3" means the picture walk at moment 3, and "walk" alone means moment 0. The number
    // goes straight to the tracks, without passing through the picture's `order`.
    const Figure& posedAs(const Drawing& drawing, const std::string& pose, const std::string& where) {
        const std::vector<std::string> said = words(pose);
        if (said.empty() || said.size() > 2)
            throw Error(where, "data-pose should be a name, or a name and a frame");
        return posed(drawing.picture(said[0], where), said.size() == 2 ? toNumber(said[1], where) : 0);
    }

    Library& _library;
    Element _definitions{.name = "defs"};
    std::map<std::pair<const Picture*, double>, Figure> _figures;
    std::map<std::tuple<const Figure*, const Drawing*, std::string>, std::string> _ids;
    int _depth = 0;
};

} // namespace

std::string compose(Library& library, const Picture& picture, int frame) {
    return toXml(Composer(library).document(picture, frame));
}

} // namespace bake
