#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/patch/PatchSlot.h"

namespace poke {

// Base of the plain singletons: keeps the registry of the live instances in
// registration order, so logout can ask each to release itself.
class SingleBase {
public:
    virtual ~SingleBase() = default;

    // Runs once right after creation.
    virtual void Init() {
        ENGINE_SLOT(SingleBase, Init);
    }
    // Whether the singleton has given up its instance.
    virtual bool IsRelease() {
        ENGINE_SLOT(SingleBase, IsRelease);
        return false;
    }
    // The release operation; survivors override it with an empty body.
    virtual void ReleaseIns() {
        ENGINE_SLOT(SingleBase, ReleaseIns);
    }
    virtual std::string Name() {
        ENGINE_SLOT(SingleBase, Name);
        return "SingleBase";
    }

    // Releases every registered singleton once, in registration order (also
    // those created while the pass runs); keeps in a new registry those that
    // kept their instance. A release that throws is logged, that singleton is
    // dropped (rebuilt on its next use) and the pass goes on.
    static void ReleaseAll();

    // Names of the registered singletons, in order (for checks and logs).
    static std::vector<std::string> RegisteredNames();
    static size_t RegisteredCount();

    // Drops every instance without release, newest first, and empties the
    // registry: between tests, and at the end of the application while the
    // engine's services still exist.
    static void DropAll();

protected:
    // Clears the concrete class's instance (the object lives on while the
    // registry or a caller still holds it).
    virtual void ClearInstance() = 0;

    static void Register(std::shared_ptr<SingleBase> single);
    // Runs the release through the guarded boundary; when it throws, the
    // instance is dropped all the same. False when it threw.
    static bool ReleaseOne(SingleBase& single);
    static void Unregister(const SingleBase* single);

private:
    static std::vector<std::shared_ptr<SingleBase>>& Singles();
};

}  // namespace poke
