#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace engine {

// Delivery of one event to the handlers of an object, and the walk from a
// target up its parents to the first object that handles an event kind.
class ExecuteEvents {
public:
    // True when the object has an enabled, active component implementing H.
    template <class H>
    static bool CanHandle(const GameObject* object) {
        if (!object || !object->activeInHierarchy()) return false;
        for (auto* c : object->components())
            if (dynamic_cast<H*>(c) && c->isActiveAndEnabled()) return true;
        return false;
    }

    // Calls `call(handler)` on every handling component of the object, in
    // the order they were added. Handlers may destroy or disable objects:
    // each is re-checked before its call. True when any was called.
    template <class H, class F>
    static bool Execute(GameObject* object, F&& call) {
        if (!object || !object->activeInHierarchy()) return false;
        std::vector<Handle<Component>> targets;
        for (auto* c : object->components())
            if (dynamic_cast<H*>(c)) targets.emplace_back(c);
        bool any = false;
        for (auto& t : targets) {
            Component* c = t.Get();
            if (!c || !c->isActiveAndEnabled()) continue;
            call(*dynamic_cast<H*>(c));
            any = true;
        }
        return any;
    }

    // The object itself or its nearest parent that handles H; nullptr if none.
    template <class H>
    static GameObject* GetEventHandler(GameObject* object) {
        for (auto* o = object; o; o = o->parent())
            if (CanHandle<H>(o)) return o;
        return nullptr;
    }

    // Delivers to the first object from the target up that handles H and
    // returns it; nullptr when none does.
    template <class H, class F>
    static GameObject* ExecuteHierarchy(GameObject* object, F&& call) {
        GameObject* target = GetEventHandler<H>(object);
        if (!target) return nullptr;
        Execute<H>(target, call);
        return target;
    }
};

}  // namespace engine
