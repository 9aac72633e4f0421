#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaResult.h"

namespace engine {

class LuaCore;
class LuaState;
class PatchSlot;

// Every patch slot of the process by name. Slots register themselves when
// they are constructed (static slots before main). Patches are installed
// from Lua through the library `patch` (see OpenLibrary). Main thread only.
class PatchSlots {
public:
    static PatchSlots& Instance();

    PatchSlot* Find(std::string_view name) const;
    std::vector<std::string> Names() const;

    // Installs `function` (a Lua function) in the slot `name`, replacing what
    // was there. Fails for an unknown slot or a value that is not a function.
    LuaResult<void> Install(std::string_view name, LuaRef function);
    // Empties the slot; false when there is no such slot.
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
    //   patch.installed(name)    whether a patch is in the slot
    static void OpenLibrary(LuaState& state);

    void Register(PatchSlot* slot);
    void Unregister(PatchSlot* slot);

private:
    PatchSlots() = default;
    std::map<std::string, PatchSlot*, std::less<>> mSlots;
};

}  // namespace engine
