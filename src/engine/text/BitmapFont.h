#pragma once

#include <string>

namespace engine {

/// The fonts that text fields can ask for, by face name.
class FontRegistry {
public:
    /// Reads a packaged BMFont description, such as "fonts/bebas-neue-book.xml", and the picture that it names, and
    /// registers the font under the description's face name. Throws AssetError.
    void load(const std::string& descriptionPath);
};

} // namespace engine
