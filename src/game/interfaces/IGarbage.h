#pragma once

namespace game {

class IGarbage {
public:
    virtual ~IGarbage() = default;

    /// Releases what the object built. Nothing of it runs afterwards, and it is not used again.
    virtual void garbage() = 0;
};

} // namespace game
