#pragma once

#include <memory>
#include <vector>

#include "client/core/ObjectPool.h"

namespace poke {

// One pool of empty lists per element type, for the busy paths that need a
// scratch list every frame. A list handed out goes back to the pool when its
// handle is dropped (or given to Release), emptied but keeping its capacity.
// Main thread only.
template <typename T>
class ListPool {
public:
    struct Returner {
        void operator()(std::vector<T>* list) const {
            if (list) Pool().Release(std::unique_ptr<std::vector<T>>(list));
        }
    };
    using List = std::unique_ptr<std::vector<T>, Returner>;

    static List Get() { return List(Pool().Get().release()); }

    // A missing list is ignored.
    static void Release(List& toRelease) { toRelease.reset(); }
    static void Release(List&& toRelease) { toRelease.reset(); }

    static int CountInactive() { return Pool().countInactive(); }
    static int CountAll() { return Pool().countAll(); }

private:
    // Never destroyed: lists that statics hold go back to it while the process exits.
    static ObjectPool<std::vector<T>>& Pool() {
        static auto* s_ListPool = new ObjectPool<std::vector<T>>({}, [](std::vector<T>& l) { l.clear(); });
        return *s_ListPool;
    }
};

}  // namespace poke
