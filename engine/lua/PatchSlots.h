#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaResult.h"

namespace engine {

class LuaCore;
class LuaState;
class PatchSlot;

// The Lua side of the patch slots: patches are installed from Lua through
// the library `patch` (see OpenLibrary). The slots themselves are listed in
// `PatchSlotIndex`. Main thread only.
class PatchSlots {
public:
    static PatchSlots& Instance();

    PatchSlot* Find(std::string_view name) const;
    std::vector<std::string> Names() const;

    // Installs `function` (a Lua function) in the slot `name`, replacing what
    // was there; a slot not yet in use takes it on the operation's first
    // call. Fails for an empty name or a value that is not a function.
    LuaResult<void> Install(std::string_view name, LuaRef function);
    // Empties the slot; false when there is no such slot and no waiting patch.
    bool Remove(std::string_view name);
    // Empties every slot.
    void RemoveAll();
    // Empties the slots whose patch lives in the state of `core` (the state
    // is closing).
    void ForgetState(const LuaCore* core);

    // Sets the global table `patch` of `state`:
    //   patch.install(name, fn)  fn replaces the operation `name`
    //   patch.remove(name)       the operation runs its own body again
    //   patch.base(name, ...)    runs the operation's own body with ...
    //   patch.parent(name, ...)  runs the operation it overrides with ...
    //   patch.installed(name)    whether a patch is in the slot
    static void OpenLibrary(LuaState& state);

private:
    PatchSlots() = default;
};

}  // namespace engine
