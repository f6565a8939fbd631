/*
 * Parses an XML text and gives checked access to its elements and attributes. XmlFile owns the
 * text and the parsed tree, and XmlNode only points into them and at the file's path. Lookups that
 * find nothing usable end in fail, which puts that path in the message.
 */
#include "engine/assets/XmlFile.h"

#include "platform/Files.h"

#include <cmath>
#include <cstdlib>
#include <rapidxml/rapidxml.hpp>

namespace engine {
namespace {

/// Larger than any size or character code, and small enough for sums of them to fit an int.
constexpr double LARGEST_NUMBER = 2e6;
constexpr int DEEPEST_NESTING = 64;

/// The parser recurses, so a file of nothing but opening tags would overflow the stack.
bool isNestedTooDeeply(std::string_view text) {
    int depth = 0;
    // Adding to i, rather than subtracting from the size, keeps an empty text from wrapping. The
    // scan ends as soon as the limit is passed.
    for (std::size_t i = 0; i + 1 < text.size() && depth <= DEEPEST_NESTING; ++i) {
        const std::string_view pair = text.substr(i, 2);
        if (pair == "</" || pair == "/>")
            --depth;
        else if (pair[0] == '<' && pair != "<!" && pair != "<?")
            ++depth;
    }
    return depth > DEEPEST_NESTING;
}

} // namespace

std::string_view XmlNode::name() const {
    return _node->name();
}

// Skips text and other nodes that aren't elements, and keeps the file's order.
std::vector<XmlNode> XmlNode::children(std::string_view name) const {
    std::vector<XmlNode> found;
    for (const auto* node = _node->first_node(); node; node = node->next_sibling())
        if (node->type() == rapidxml::node_element && (name.empty() || name == node->name()))
            found.emplace_back(*node, *_path);
    return found;
}

// Takes the first if several have the name.
XmlNode XmlNode::child(std::string_view name) const {
    const std::vector<XmlNode> found = children(name);
    if (found.empty())
        fail("<" + std::string(name) + "> is missing");
    return found.front();
}

bool XmlNode::has(const char* attribute) const {
    return _node->first_attribute(attribute) != nullptr;
}

std::string XmlNode::text(const char* attribute) const {
    if (!has(attribute))
        fail("a <" + std::string(name()) + "> has no " + attribute);
    return _node->first_attribute(attribute)->value();
}

std::string XmlNode::text(const char* attribute, const char* fallback) const {
    return has(attribute) ? text(attribute) : fallback;
}

// Wants exactly `count` numbers, parted by white space, and nothing after them: for a count of 1,
// "12" passes, while "12px" leaves "px" over and fails.
std::vector<double> XmlNode::numbers(const char* attribute, std::size_t count) const {
    const std::string value = text(attribute);
    std::vector<double> found;
    const char* rest = value.c_str();
    for (char* end = nullptr; found.size() < count; rest = end) {
        const double number = std::strtod(rest, &end);
        // No progress means that no number was there. The negated comparison also turns away NaN,
        // which a plain "greater than" would let through.
        if (end == rest || !(std::abs(number) <= LARGEST_NUMBER))
            break;
        found.push_back(number);
    }
    if (found.size() < count || *rest != '\0')
        fail("a <" + std::string(name()) + "> has a bad " + attribute);
    return found;
}

std::string XmlNode::siblingFile(const char* attribute) const {
    const std::string file = text(attribute);
    // Without a slash, the name can't lead into another folder.
    if (file.empty() || file.find('/') != std::string::npos)
        fail("the " + std::string(attribute) + " of a <" + std::string(name()) + "> is not a file's name");
    // For "ui/hud.xml" this keeps "ui/". With no slash, rfind gives npos, and adding 1 wraps to 0,
    // so the name stands alone.
    return _path->substr(0, _path->rfind('/') + 1) + file;
}

void XmlNode::fail(const std::string& problem) const {
    throw platform::AssetError(*_path + " is damaged: " + problem);
}

XmlFile::XmlFile(std::string path, std::string text)
    : _path(std::move(path)), _text(std::move(text)), _document(std::make_unique<rapidxml::xml_document<>>()) {
    // Made before parsing, so that fail can be used for a text that has no tree yet.
    const XmlNode document(*_document, _path);
    if (isNestedTooDeeply(_text))
        document.fail("it is nested too deeply");
    try {
        // The parser writes into the text and its nodes point there, so _text must stay unchanged
        // for as long as the tree is used.
        _document->parse<rapidxml::parse_validate_closing_tags>(_text.data());
    } catch (const rapidxml::parse_error& error) {
        document.fail(error.what());
    }
}

// Defined here because the header only declares xml_document, and unique_ptr needs the whole type
// to delete it.
XmlFile::~XmlFile() = default;

// The document is itself a node, with the root element as its child, so a root of another name is
// reported as missing.
XmlNode XmlFile::root(std::string_view expectedName) const {
    return XmlNode(*_document, _path).child(expectedName);
}

} // namespace engine
