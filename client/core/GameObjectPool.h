#pragma once

#include <functional>
#include <vector>

#include "client/core/CustomDebug.h"
#include "client/core/TypeName.h"
#include "engine/routine/DelayedCall.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace poke {

// One pool of scene objects per marker type T (T only names the pool), with a
// factory and a release hook set by its owner. A released object becomes
// available 0.01 s later. Main thread only; hands out pointers for the
// current frame, keep handles beyond it.
template <typename T>
class GameObjectPool {
public:
    using Factory = std::function<engine::GameObject*()>;
    using ReleaseHook = std::function<void(engine::GameObject*)>;

    static void SetPool(Factory get, ReleaseHook rel) {
        State& s = Get_();
        s.mGet_ = std::move(get);
        s.mRelease_ = std::move(rel);
    }

    static engine::GameObject* Get() {
        State& s = Get_();
        engine::GameObject* ob = nullptr;
        if (!s.mObContainer_.empty()) {
            ob = s.mObContainer_.back().Get();
            s.mObContainer_.pop_back();
        } else if (s.mGet_) {
            ob = s.mGet_();
        }
        if (!ob || ob->IsDestroying()) {
            CustomDebug::LogWarningFormat("gameobjectPool<{0}>.get == null, mObContainer.count == {1}",
                                          SimpleTypeName(typeid(T)), s.mObContainer_.size());
            return s.mGet_ ? s.mGet_() : nullptr;
        }
        return ob;
    }

    static void Release(engine::GameObject* ob) {
        State& s = Get_();
        if (!s.mRelease_ || !ob) return;
        s.mRelease_(ob);
        engine::Handle<engine::GameObject> handle(ob);
        // Dropped without running when the object is destroyed first.
        engine::DelayedCall::Schedule(
            0.01,
            [handle] {
                if (handle && !handle->IsDestroying()) Get_().mObContainer_.push_back(handle);
            },
            true, handle);  // a one-off delay runs on unscaled time
    }

    static void Init(int count) {
        if (count <= 0) return;
        std::vector<engine::GameObject*> taken;
        for (int i = 0; i < count; ++i) taken.push_back(Get());
        for (engine::GameObject* ob : taken) Release(ob);
    }

    static int IdleCount() { return static_cast<int>(Get_().mObContainer_.size()); }

    // Tests: empty, without factory or hook.
    static void ResetForTest() { Get_() = State{}; }

private:
    struct State {
        std::vector<engine::Handle<engine::GameObject>> mObContainer_ = [] {
            std::vector<engine::Handle<engine::GameObject>> v;
            v.reserve(10);
            return v;
        }();
        Factory mGet_;
        ReleaseHook mRelease_;
    };
    static State& Get_() {
        static State state;
        return state;
    }
};

}  // namespace poke
