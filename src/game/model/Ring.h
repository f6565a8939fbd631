#pragma once

#include "game/Prelude.h"

namespace game {

/// A fixed set of units that are handed out in turn, whether or not they are still in play. None is given back.
template <class T>
class Ring {
public:
    void initialize(unsigned size) {
        _units.clear();
        _next = 0;
        while (_units.size() < size)
            _units.push_back(make<T>());
    }

    T& get() {
        assert(!_units.empty());
        return *_units[std::exchange(_next, (_next + 1) % _units.size())];
    }

    /// Harmless on a ring that was never built.
    void purge() {
        for (const Ref<T>& unit : std::exchange(_units, {}))
            unit->garbage();
    }

private:
    std::vector<Ref<T>> _units;
    std::size_t _next = 0;
};

/// The one unit of `slot`, built at the first request.
template <class T>
T& getSingleUnit(Ref<T>& slot) {
    if (!slot)
        slot = make<T>();
    return *slot;
}

template <class T>
void purgeSingleUnit(Ref<T>& slot) {
    if (const Ref<T> unit = std::exchange(slot, {}))
        unit->garbage();
}

} // namespace game
