#pragma once

#include "platform/Files.h"

#include <string>

namespace engine {

/// An instance of a vector symbol.
class VectorClip {};

/// The packaged vector symbols, by name. Its manifest is read at the first question.
class VectorLibrary {
public:
    explicit VectorLibrary(platform::Files& /*files*/) {}

    bool contains(const std::string& name);
    /// Throws AssetError for a name that is not in the library.
    VectorClip instantiate(const std::string& name);
};

} // namespace engine
