#pragma once

#include <optional>
#include <string>

namespace platform {

/// Small named records that outlive the run.
class Storage {
public:
    virtual ~Storage() = default;

    virtual std::optional<std::string> read(const std::string& name) = 0;
    /// Replaces the record whole or not at all. False if it could not be kept.
    virtual bool write(const std::string& name, const std::string& content) = 0;
    /// Moves a damaged record out of the way without losing it. False if it is still in its place.
    virtual bool setAside(const std::string& name) = 0;
};

} // namespace platform
