#pragma once

#include <string>
#include <vector>

#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace poke {

// Base of the component singletons: components on persistent objects named
// by their full class name, with a registry of the live ones in registration
// order. Main thread only.
class MonoSingletonBase : public engine::Component {
public:
    virtual void ReleaseIns() {
        ENGINE_SLOT(MonoSingletonBase, ReleaseIns);
    }
    virtual std::string Name() {
        ENGINE_SLOT(MonoSingletonBase, Name);
        return "MonoSingletonBase";
    }
    virtual bool isRelease() {
        ENGINE_SLOT(MonoSingletonBase, isRelease);
        return false;
    }

    // As SingleBase::ReleaseAll; entries whose component no longer lives are
    // neither released nor kept.
    static void ReleaseAll();

    static std::vector<std::string> RegisteredNames();
    static size_t RegisteredCount();
    // Forgets every entry (tests, the end of the application); the objects
    // go with the engine reset or the world clear.
    static void DropAll();

protected:
    virtual void ClearInstance() = 0;
    static void Register(MonoSingletonBase* single);
    static void Unregister(const MonoSingletonBase* single);
    static bool Alive(const MonoSingletonBase* single);

private:
    static std::vector<engine::Handle<MonoSingletonBase>>& Singles();
};

}  // namespace poke
