#pragma once

#include <cassert>

namespace game {

/// Base of the objects that everything reaches through getInstance(). Main owns them, so they come and go with it.
template <class T>
class Single {
public:
    Single(const Single&) = delete;
    Single& operator=(const Single&) = delete;

    static T& getInstance() {
        assert(_instance);
        return static_cast<T&>(*_instance);
    }

protected:
    Single() {
        assert(!_instance);
        _instance = this;
    }
    ~Single() { _instance = nullptr; }

private:
    static inline Single* _instance = nullptr;
};

} // namespace game
