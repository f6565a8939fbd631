#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bake {

/// An XML element, or a run of text if it has no name. A plain value, so that a drawing can be copied and posed.
struct Element {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes = {};
    std::vector<Element> children = {};
    std::string text = {};
    int line = 0;

    const std::string* find(std::string_view attribute) const;
    std::string get(std::string_view attribute, std::string_view fallback = "") const;
    void set(std::string_view attribute, std::string value);
    std::optional<std::string> take(std::string_view attribute);
};

Element readXml(const std::filesystem::path& file);
std::string toXml(const Element& element);

} // namespace bake
