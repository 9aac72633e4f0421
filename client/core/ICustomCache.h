#pragma once

#include "engine/patch/PatchSlot.h"

namespace poke {

// An object kept in a NewTypePool. CacheInit runs each time it is taken from
// the pool; CacheDispose runs when its user lets go of it, just before it goes
// back to the pool.
class ICustomCache {
public:
    virtual ~ICustomCache() = default;
    virtual void CacheInit() = 0;
    virtual void CacheDispose() {
        ENGINE_SLOT(ICustomCache, CacheDispose);
    }
};

}  // namespace poke
