#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "client/core/SingleBase.h"
#include "client/core/TypeName.h"

namespace poke {

// A plain singleton, created on first use. T has a non-public parameterless
// constructor and declares `friend class Singleton<T>;`. Main thread only.
template <typename T>
class Singleton : public SingleBase {
public:
    static T& Instance() {
        if (!__instance) {
            std::shared_ptr<T> created(new T());
            // Recorded before Init, so Instance inside Init returns this object.
            __instance = created;
            ++__generation;
            try {
                created->Init();
            } catch (...) {
                // Not registered for release, so not kept either: the next use builds it again.
                __instance.reset();
                throw;
            }
            Register(created);
        }
        return *__instance;
    }

    static bool HasInstance() { return __instance != nullptr; }
    // Which instance this is: a new one after each release, never 0, never
    // reused (an address may be). 0 when there is none.
    static uint64_t InstanceGeneration() { return __instance ? __generation : 0; }

    // Releases T now; its instance is cleared in every case, also for a class
    // whose release keeps it.
    static void StaticRelease() {
        std::shared_ptr<T> held = __instance;
        if (held) {
            ReleaseOne(*held);
            Unregister(held.get());
        }
        __instance.reset();
    }

    bool IsRelease() override { return __instance == nullptr || __instance.get() != this; }
    void ReleaseIns() override {
        SingleBase::ReleaseIns();
        ClearInstance();
    }
    std::string Name() override { return TypeName<T>(); }

protected:
    Singleton() = default;
    void ClearInstance() override {
        if (__instance.get() == this) __instance.reset();
    }

private:
    static inline std::shared_ptr<T> __instance;
    static inline uint64_t __generation = 0;
};

}  // namespace poke
