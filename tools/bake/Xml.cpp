/*
 * Reads XML files into Element trees and writes such trees back as text. Reader lets rapidxml
 * parse its buffer in place, then copies what it finds into Elements that no longer depend on
 * either. Text is kept as a child with an empty name, which append recognises when writing. The
 * Element methods look attributes up by a linear search and keep one entry per name.
 */
#include "bake/Xml.h"

#include "bake/Support.h"

#include <algorithm>
#include <rapidxml/rapidxml.hpp>

namespace bake {
namespace {

class Reader {
public:
    explicit Reader(const std::filesystem::path& file) : _file(file), _buffer(readFile(file)) {
        // The parser overwrites parts of the buffer, so the lines are counted first.
        for (size_t i = 0; i < _buffer.size(); ++i)
            if (_buffer[i] == '\n')
                _lineEnds.push_back(i);
    }

    // Works once per Reader, as parsing changes the buffer.
    Element read() {
        rapidxml::xml_document<> document;
        try {
            // The parser needs a closing zero, which data() supplies. The flag makes it check that
            // closing tags match.
            document.parse<rapidxml::parse_validate_closing_tags>(_buffer.data());
        } catch (const rapidxml::parse_error& error) {
            throw Error(place(_file, lineOf(error.where<char>())), std::string("broken XML: ") + error.what());
        }
        if (!document.first_node())
            throw Error(place(_file, 1), "the file is empty");
        return convert(*document.first_node());
    }

private:
    int lineOf(const char* at) const {
        const auto offset = static_cast<size_t>(at - _buffer.data());
        return 1 + static_cast<int>(std::ranges::lower_bound(_lineEnds, offset) - _lineEnds.begin());
    }

    /// The parser drops white space that stands alone between tags, but between two spans it parts words.
    static bool followsDroppedSpace(const rapidxml::xml_node<>& node) {
        // The name points into the buffer just behind '<', so index -2 is the character before the
        // tag. The name has to be compared first, since a text node has none to step back from.
        return node.name() == std::string_view("tspan") && std::isspace(static_cast<unsigned char>(node.name()[-2]));
    }

    Element convert(const rapidxml::xml_node<>& node) const {
        Element element{.name = node.name(), .line = lineOf(node.name())};
        for (auto* attribute = node.first_attribute(); attribute; attribute = attribute->next_attribute()) {
            // rapidxml lets repeated attributes through, while find and take would only see the
            // first.
            if (element.find(attribute->name()))
                throw Error(place(_file, element.line),
                            "the attribute " + quote(attribute->name()) + " is given twice");
            element.attributes.emplace_back(attribute->name(), attribute->value());
        }
        for (auto* child = node.first_node(); child; child = child->next_sibling()) {
            if (followsDroppedSpace(*child))
                element.children.push_back({.name = "", .text = " "});
            if (child->type() == rapidxml::node_element)
                element.children.push_back(convert(*child));
            else
                element.children.push_back({.name = "", .text = child->value()});
        }
        return element;
    }

    std::filesystem::path _file;
    std::string _buffer;
    std::vector<size_t> _lineEnds;
};

void appendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        // The parser has decoded the entities, so they must be encoded again. Quotes matter
        // because append puts values between double quotes.
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
}

void append(std::string& out, const Element& element) {
    if (element.name.empty())
        return appendEscaped(out, element.text);
    out += '<' + element.name;
    for (const auto& [name, value] : element.attributes) {
        out += ' ' + name + "=\"";
        appendEscaped(out, value);
        out += '"';
    }
    if (element.children.empty()) {
        out += "/>\n";
        return;
    }
    out += '>';
    for (const Element& child : element.children)
        append(out, child);
    out += "</" + element.name + ">\n";
}

} // namespace

// The pointer leads into the attribute list and is good only until that list changes.
const std::string* Element::find(std::string_view attribute) const {
    for (const auto& [key, value] : attributes)
        if (key == attribute)
            return &value;
    return nullptr;
}

std::string Element::get(std::string_view attribute, std::string_view fallback) const {
    const std::string* value = find(attribute);
    return value ? *value : std::string(fallback);
}

// Replaces the value and moves the attribute to the end of the list. `value` is a copy, so it may
// come from this same element; `attribute` must not be a view of one of its keys, because take
// erases the entry before the view is used again.
void Element::set(std::string_view attribute, std::string value) {
    take(attribute);
    attributes.emplace_back(attribute, std::move(value));
}

std::optional<std::string> Element::take(std::string_view attribute) {
    const auto found = std::ranges::find_if(attributes, [&](const auto& pair) { return pair.first == attribute; });
    if (found == attributes.end())
        return std::nullopt;
    // Moved out before the entry is erased, which would destroy it.
    std::string value = std::move(found->second);
    attributes.erase(found);
    return value;
}

Element readXml(const std::filesystem::path& file) {
    return Reader(file).read();
}

std::string toXml(const Element& element) {
    std::string out;
    append(out, element);
    return out;
}

} // namespace bake
