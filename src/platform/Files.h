#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

/// A packaged file is missing or damaged. The message names it; the host shows the message and gives up.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The packaged assets. Paths are relative to the asset folder. "symbols" and "fonts" are always at hand.
class Files {
public:
    virtual ~Files() = default;

    /// Starts bringing a folder in, unless it is on its way already. True once its files can be read.
    virtual bool fetch(const std::string& folder) = 0;
    /// The folder's files have been used; a host that holds them in memory can let them go.
    virtual void release(const std::string& /*folder*/) {}
    /// The names of a folder's files, sorted. Throws AssetError.
    virtual std::vector<std::string> list(const std::string& folder) = 0;
    /// Throws AssetError.
    virtual std::string read(const std::string& path) = 0;
};

} // namespace platform
