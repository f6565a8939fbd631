#pragma once

#include "bake/Drawing.h"

namespace bake {

/// How the parts of a picture stand in one frame.
class Stance {
public:
    /// Everything as it was drawn.
    Stance() = default;
    Stance(Library& library, const Picture& picture, double frame);

    /// Moves, hides or recolours `element` as the poses of the part `id` say.
    void apply(const std::string& id, Element& element, const Drawing& drawnIn) const;

private:
    struct Part {
        std::map<std::string, double> numbers;
        std::optional<bool> shown;
        std::vector<std::string> classes;
        std::string where;
    };

    void gather(Library& library, const Picture& source, double frame, int period, int depth);

    std::map<std::string, Part> _parts;
    const Styles* _styles = nullptr;
};

} // namespace bake
