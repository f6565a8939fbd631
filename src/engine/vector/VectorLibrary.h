#pragma once

#include "engine/vector/VectorClip.h"
#include "platform/Files.h"

#include <map>
#include <optional>
#include <string>

namespace engine {

/// The packaged vector symbols, by name. Its manifest, which docs/art.md describes, is read at the first question.
class VectorLibrary {
public:
    explicit VectorLibrary(platform::Files& files) : _files(files) {}

    bool contains(const std::string& name) { return symbols().contains(name); }
    /// Throws AssetError for a name that is not in the library.
    VectorClip instantiate(const std::string& name);

private:
    using Symbols = std::map<std::string, VectorClip>;

    const Symbols& symbols();

    platform::Files& _files;
    std::optional<Symbols> _symbols;
};

} // namespace engine
