#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rapidxml {
template <class Ch>
class xml_node;
template <class Ch>
class xml_document;
} // namespace rapidxml

namespace engine {

/// An element of an XmlFile, which must outlive it. Whatever is missing or absurd throws an AssetError that names
/// the file.
class XmlNode {
public:
    XmlNode(const rapidxml::xml_node<char>& node, const std::string& path) : _node(&node), _path(&path) {}

    std::string_view name() const;
    /// All child elements, or those of one name.
    std::vector<XmlNode> children(std::string_view name = {}) const;
    XmlNode child(std::string_view name) const;

    bool has(const char* attribute) const;
    std::string text(const char* attribute) const;
    std::string text(const char* attribute, const char* fallback) const;
    std::vector<double> numbers(const char* attribute, std::size_t count) const;
    double number(const char* attribute) const { return numbers(attribute, 1)[0]; }
    double number(const char* attribute, double fallback) const {
        return has(attribute) ? number(attribute) : fallback;
    }
    /// The path of a file that the attribute names, beside this one.
    std::string siblingFile(const char* attribute) const;

    [[noreturn]] void fail(const std::string& problem) const;

private:
    const rapidxml::xml_node<char>* _node;
    const std::string* _path;
};

class XmlFile {
public:
    /// `path` is only for messages and for finding files beside this one. Throws AssetError.
    XmlFile(std::string path, std::string text);
    XmlFile(const XmlFile&) = delete;
    ~XmlFile();

    XmlNode root(std::string_view expectedName) const;

private:
    std::string _path;
    std::string _text;
    std::unique_ptr<rapidxml::xml_document<char>> _document;
};

} // namespace engine
