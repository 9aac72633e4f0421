#pragma once

#include <string>

#include "client/core/MonoSingletonBase.h"
#include "client/core/TypeName.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace poke {

// A component singleton, created on first use on a new persistent object
// named with T's full class name ("poke.AudioMgr"). Main thread only.
template <typename T>
class MonoSingleton : public MonoSingletonBase {
public:
    static T& Instance() {
        T* live = mInstance__.Get();
        if (!live || !Alive(live)) {
            auto& world = engine::World::Instance();
            engine::GameObject* ob = world.CreateObject(TypeName<T>());
            world.DontDestroyOnLoad(ob);
            live = ob->AddComponent<T>();
            mInstance__ = engine::Handle<T>(live);
            Register(live);
        }
        return *live;
    }

    // True when T has no live component.
    static bool isRelaseIns() {
        T* live = mInstance__.Get();
        return !live || !Alive(live);
    }

    void ReleaseIns() override {
        MonoSingletonBase::ReleaseIns();
        ClearInstance();
    }
    std::string Name() override { return TypeName<T>(); }
    bool isRelease() override { return isRelaseIns() || mInstance__.Get() != this; }

protected:
    void ClearInstance() override {
        T* live = mInstance__.Get();
        if (live == this) {
            Unregister(this);
            if (gameObject() && !gameObject()->IsDestroying()) engine::World::Instance().Destroy(gameObject());
            mInstance__.Reset();
        }
    }

private:
    static inline engine::Handle<T> mInstance__;
};

}  // namespace poke
