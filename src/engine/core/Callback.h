#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <memory>

namespace engine {

/// A function that belongs to an object: `{this, [this] { ... }}`.
///
/// It does nothing once its owner is disposed or gone. While it runs, it and its owner stay alive, so it may
/// replace itself or drop its owner.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(Object* owner, std::function<void(Args...)> function)
        : _target(std::make_shared<Target>(Target{owner, std::move(function)})) {}

    void operator()(Args... args) const {
        const std::shared_ptr<const Target> target = _target;
        if (const Ref<Object> owner = target ? target->owner.get() : nullptr)
            target->function(args...);
    }

    explicit operator bool() const { return _target && _target->owner; }

private:
    struct Target {
        Handle<Object> owner;
        std::function<void(Args...)> function;
    };

    std::shared_ptr<const Target> _target;
};

} // namespace engine
