#pragma once

#include "engine/core/Callback.h"

#include <string>

namespace engine {

/// Finds out whether a web address answers.
class ReachabilityMonitor {
public:
    explicit ReachabilityMonitor(std::string address) : _address(std::move(address)) {}

    /// Returns at once. `onStatus` hears once, between two later steps, whether the address is available.
    void start(Callback<bool> onStatus) const;

private:
    std::string _address;
};

} // namespace engine
