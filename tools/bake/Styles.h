#pragma once

#include "bake/Xml.h"

#include <map>

namespace bake {

/// Rules of the form `.name { property: value }`. They become plain attributes, so a baked drawing needs no CSS.
class Styles {
public:
    /// Each rule that fills also gives a `stroke-` class of the same colour.
    void add(std::string css, const std::string& where);
    /// False if there is no such class.
    bool apply(const std::string& className, Element& element) const;

    /// Turns `property: value; ...` into attributes of the element.
    static void declare(std::string_view declarations, Element& element);

private:
    std::map<std::string, Element> _classes;
};

} // namespace bake
