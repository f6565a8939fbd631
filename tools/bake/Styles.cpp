/*
 * Reads simple CSS class rules into one Element per class, whose attributes apply then copies onto
 * a drawing's elements.
 */
#include "bake/Styles.h"

#include "bake/Support.h"

#include <sstream>

namespace bake {
namespace {

std::string trimmed(const std::string& text) {
    constexpr const char* SPACE = " \t\r\n";
    const size_t start = text.find_first_not_of(SPACE);
    return start == text.npos ? "" : text.substr(start, text.find_last_not_of(SPACE) - start + 1);
}

} // namespace

void Styles::add(std::string css, const std::string& where) {
    // A comment that is never closed swallows the rest of the text.
    for (size_t start = css.find("/*"); start != css.npos; start = css.find("/*")) {
        const size_t end = css.find("*/", start);
        css.erase(start, end == css.npos ? end : end + 2 - start);
    }
    std::istringstream rules(css);
    for (std::string selectors, body; std::getline(rules, selectors, '{') && std::getline(rules, body, '}');) {
        for (const std::string& selector : words(selectors)) {
            // The last special character must be the leading dot, so ".a.b", ".a:hover" and "rect"
            // are refused.
            if (selector.find_last_of(".#>:[") != 0 || selector[0] != '.')
                throw Error(where, "only plain class selectors can be used, not " + quote(selector));
            // A class that comes up again adds to its earlier rule, and the later value of a
            // property wins.
            Element& rule = _classes[selector.substr(1)];
            declare(body, rule);
            // `.team { fill: red }` also makes "stroke-team" with a stroke of red. Adding to the
            // map doesn't move `rule`, so `fill` stays valid.
            if (const std::string* fill = rule.find("fill"))
                _classes["stroke-" + selector.substr(1)].set("stroke", *fill);
        }
    }
}

bool Styles::apply(const std::string& className, Element& element) const {
    const auto rule = _classes.find(className);
    if (rule == _classes.end())
        return false;
    for (const auto& [property, value] : rule->second.attributes)
        element.set(property, value);
    return true;
}

void Styles::declare(std::string_view declarations, Element& element) {
    std::istringstream list{std::string(declarations)};
    // The last declaration may lack its semicolon; blank text after the last one has no colon and
    // ends the loop.
    for (std::string property, value; std::getline(list, property, ':') && std::getline(list, value, ';');)
        element.set(trimmed(property), trimmed(value));
}

} // namespace bake
