#pragma once

#include <memory>
#include <type_traits>

#include "client/core/ICustomCache.h"
#include "client/core/ObjectPool.h"

namespace poke {

// One pool per type of reusable search and table records. Get hands out an
// object with CacheInit already run; dropping the handle (or InnerRelease::
// OnRelease) runs CacheDispose and returns the object to its pool unchanged.
// Main thread only.
template <typename T>
class NewTypePool {
    static_assert(std::is_base_of_v<ICustomCache, T>, "pooled types implement ICustomCache");

public:
    struct Returner {
        void operator()(T* info) const {
            if (!info) return;
            info->CacheDispose();
            Pool().Release(std::unique_ptr<T>(info));
        }
    };
    using Handle = std::unique_ptr<T, Returner>;

    static Handle Get() { return Handle(Pool().Get().release()); }

    class InnerRelease {
    public:
        // A missing object is ignored.
        static void OnRelease(Handle& info) { info.reset(); }
        static void OnRelease(Handle&& info) { info.reset(); }
    };

    static int CountInactive() { return Pool().countInactive(); }
    static int CountAll() { return Pool().countAll(); }

private:
    // Never destroyed: objects that statics hold go back to it while the process exits.
    static ObjectPool<T>& Pool() {
        static auto* m_Pools = new ObjectPool<T>([](T& t) { t.CacheInit(); }, {});
        return *m_Pools;
    }
};

}  // namespace poke
