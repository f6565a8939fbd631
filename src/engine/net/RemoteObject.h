#pragma once

#include "engine/core/Callback.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace engine {

/// Exactly one of the two runs for a call, between two later steps, unless its owner has gone by then.
struct Responder {
    Callback<const nlohmann::json&> result;
    Callback<> fault;
};

/// An object of a remote service, whose methods are called by posting JSON to `<endpoint>/<id>/<method>`.
class RemoteObject {
public:
    RemoteObject(const std::string& endpoint, const std::string& id) : _address(endpoint + "/" + id) {}

    /// Returns at once. `arguments` is an array. Anything but a timely JSON reply of a sane size is a fault.
    void call(const std::string& method, const nlohmann::json& arguments, Responder responder) const;

private:
    std::string _address;
};

} // namespace engine
