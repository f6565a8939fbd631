#include "bake/Opacity.h"

#include <map>
#include <set>

namespace bake {
namespace {

const std::set<std::string> SHAPES{"path", "rect", "circle", "ellipse", "polygon", "polyline", "line"};

/// What an element may inherit.
struct Paint {
    bool filled = false;
    bool stroked = false;
    bool translucent = false;
};

/// `used` gathers, by link, what each definition may inherit from any of its users.
void fold(Element& element, Paint paint, std::map<std::string, Paint>& used) {
    if (const std::string* fill = element.find("fill"))
        paint.filled = *fill != "none";
    if (const std::string* stroke = element.find("stroke"))
        paint.stroked = *stroke != "none";
    paint.translucent |= element.find("fill-opacity") || element.find("stroke-opacity");

    if (element.name == "use") {
        Paint& all = used[element.get("href")];
        all = {all.filled || paint.filled, all.stroked || paint.stroked, all.translucent || paint.translucent};
    }
    // Where a stroke overlaps a fill, the fill would show through.
    if (SHAPES.contains(element.name) && paint.filled != paint.stroked && !paint.translucent)
        if (auto opacity = element.take("opacity"))
            element.set(paint.filled ? "fill-opacity" : "stroke-opacity", std::move(*opacity));
    for (Element& child : element.children)
        fold(child, paint, used);
}

} // namespace

void foldOpacity(Element& body, Element& definitions) {
    std::map<std::string, Paint> used;
    fold(body, {.filled = true}, used);
    for (auto definition = definitions.children.rbegin(); definition != definitions.children.rend(); ++definition)
        if (const auto paint = used.find('#' + definition->get("id")); paint != used.end())
            fold(*definition, paint->second, used);
}

} // namespace bake
