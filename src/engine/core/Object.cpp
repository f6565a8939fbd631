#include "engine/core/Object.h"

namespace engine {

void Object::release() {
    if (--_references > 0)
        return;
    // Emptied first, so that no destructor finds the half-destroyed object through a handle.
    *_anchor = nullptr;
    delete this;
}

} // namespace engine
