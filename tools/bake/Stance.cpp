/*
 * Works out how the parts of a picture stand at one frame, then writes that into the elements of
 * the drawing. The constructor gathers the tracks of the picture, and of those it is like, into
 * one Part for each id. After that apply only reads, turning a Part into classes, display, opacity
 * and a transform.
 */
#include "bake/Stance.h"

#include "bake/Support.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr int DEEPEST_LIKE = 16;

} // namespace

Stance::Stance(Library& library, const Picture& picture, double frame) : _styles(&picture.drawing->styles) {
    gather(library, picture, frame, 0, 0);
}

// Pictures named in `like` are gathered before the picture's own poses, so its own numbers and
// visibility overwrite theirs. Classes pile up instead, and a later one wins where both set the
// same property.
void Stance::gather(Library& library, const Picture& source, double frame, int period, int depth) {
    // A circle of likes is noticed by its depth alone, so an honest chain may have at most 16
    // links.
    if (depth > DEEPEST_LIKE)
        throw Error(source.where, "is like itself");
    // A looping picture without frames of its own takes the period of the picture that is like it:
    // under a loop of 20 frames it also repeats every 20. One that doesn't loop gets 0 and holds
    // its ends.
    if (source.frames > 0 || !source.loop)
        period = source.loop ? source.frames : 0;

    for (const std::string& name : source.like) {
        const size_t hash = name.find('#');
        const Drawing& drawing = library.linked(*source.drawing, hash == name.npos ? "" : name.substr(0, hash), 0);
        // Without a '#', `hash` is npos and `hash + 1` wraps to 0, so the whole name is looked up.
        gather(library, drawing.picture(name.substr(hash + 1), source.where), frame, period, depth + 1);
    }
    for (const Pose& pose : source.poses) {
        for (const std::string& id : pose.parts) {
            Part& part = _parts[id];
            part.where = pose.where;
            for (const auto& [name, track] : pose.tracks) {
                if (name != "show" && name != "class")
                    part.numbers[name] = track.numberAt(frame, period);
                else if (const auto word = track.wordAt(frame, period); !word)
                    continue;
                else if (name == "class")
                    part.classes.push_back(*word);
                else if (word == "yes" || word == "no")
                    part.shown = word == "yes";
                else
                    throw Error(pose.where, "show should be yes or no, not " + quote(*word));
            }
        }
    }
}

void Stance::apply(const std::string& id, Element& element, const Drawing& drawnIn) const {
    // A default Stance has no parts and returns here, before its null _styles could be used.
    const auto found = _parts.find(id);
    if (found == _parts.end())
        return;
    const Part& part = found->second;
    const auto number = [&](const char* name, double fallback) {
        const auto track = part.numbers.find(name);
        return track == part.numbers.end() ? fallback : track->second;
    };
    const auto pair = [](double a, double b) { return '(' + toText(a) + ' ' + toText(b) + ") "; };

    for (const std::string& name : part.classes)
        if (!_styles->apply(name, element))
            throw Error(part.where, "the palette has no class " + quote(name));
    if (part.shown)
        element.set("display", *part.shown ? "inline" : "none");
    if (part.numbers.contains("opacity"))
        element.set("opacity", toText(std::clamp(number("opacity", 1), 0.0, 1.0)));

    const double scaleX = number("scale", 1) * number("scale-x", 1);
    const double scaleY = number("scale", 1) * number("scale-y", 1);
    // A transform that flattens a part has no inverse, which SVG renderers take for an error.
    if (std::min(std::abs(scaleX), std::abs(scaleY)) < 0.001)
        return element.set("display", "none");

    // SVG applies the rightmost step first: scale, then skew, then rotation.
    std::string turn;
    if (const double angle = number("rotate", 0); angle != 0)
        turn += "rotate(" + toText(angle) + ") ";
    if (const double angle = number("skew", 0); angle != 0)
        turn += "skewX(" + toText(angle) + ") ";
    if (scaleX != 1 || scaleY != 1)
        turn += "scale" + pair(scaleX, scaleY);

    // With x 5, rotate 90 and a pivot of "10 20" this gives "translate(5 0) translate(10 20)
    // rotate(90) translate(-10 -20)". The element's own transform goes after the first step, so x
    // and y move the part along its parent's axes, and the pivot is in its own coordinates.
    std::string transform;
    if (const double x = number("x", 0), y = number("y", 0); x != 0 || y != 0)
        transform = "translate" + pair(x, y);
    if (const std::string* own = element.find("transform"))
        transform += *own + ' ';
    if (!turn.empty()) {
        const std::string where = drawnIn.file.filename().string() + ": data-pivot of " + quote(id);
        const std::vector<double> pivot = toNumbers(element.get("data-pivot", "0 0"), 2, where);
        transform += "translate" + pair(pivot[0], pivot[1]) + turn + "translate" + pair(-pivot[0], -pivot[1]);
    }
    if (!transform.empty())
        element.set("transform", transform.substr(0, transform.size() - 1));
}

} // namespace bake
