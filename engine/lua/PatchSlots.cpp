#include "engine/lua/PatchSlots.h"

#include <memory>

#include "engine/lua/LuaFunction.h"
#include "engine/lua/LuaPatchHandler.h"
#include "engine/lua/LuaState.h"
#include "engine/patch/PatchSlot.h"
#include "engine/patch/PatchSlotIndex.h"
#include "engine/platform/Log.h"

namespace engine {

PatchSlots& PatchSlots::Instance() {
    static PatchSlots instance;
    return instance;
}

PatchSlot* PatchSlots::Find(std::string_view name) const {
    return PatchSlotIndex::Instance().Find(name);
}

std::vector<std::string> PatchSlots::Names() const {
    return PatchSlotIndex::Instance().Names();
}

LuaResult<void> PatchSlots::Install(std::string_view name, LuaRef function) {
    if (name.empty()) return LuaError{"a patch needs the name of its slot", {}};
    if (!function.IsFunction())
        return LuaError{"the patch for '" + std::string(name) + "' is not a function", {}};
    // An operation's slot appears on its first call; until then the patch waits.
    if (Find(name) == nullptr)
        Log::Info("patch slot " + std::string(name) + " is not in use yet: the patch waits for it");
    PatchSlotIndex::Instance().Install(
        name, std::make_shared<LuaPatchHandler>(std::string(name), std::move(function)));
    return {};
}

bool PatchSlots::Remove(std::string_view name) {
    if (Find(name) != nullptr) {
        PatchSlotIndex::Instance().Remove(name);
        return true;
    }
    return PatchSlotIndex::Instance().Remove(name);
}

void PatchSlots::RemoveAll() {
    PatchSlotIndex::Instance().ForEach([](PatchSlot& slot) { slot.Remove(); });
    PatchSlotIndex::Instance().DropWaiting([](const PatchHandler&) { return true; });
}

void PatchSlots::ForgetState(const LuaCore* core) {
    PatchSlotIndex::Instance().ForEach([core](PatchSlot& slot) {
        const auto* h = dynamic_cast<const LuaPatchHandler*>(slot.Handler());
        if (h == nullptr) return;
        auto owner = h->Function().Core();
        if (!owner || owner.get() == core) slot.Remove();
    });
    PatchSlotIndex::Instance().DropWaiting([core](const PatchHandler& handler) {
        const auto* h = dynamic_cast<const LuaPatchHandler*>(&handler);
        if (h == nullptr) return false;
        auto owner = h->Function().Core();
        return !owner || owner.get() == core;
    });
}

namespace {

// patch.base and patch.parent: the slot's own body, or the operation it
// overrides.
Result<int> CallPatchBody(lua_State* L, bool parent) {
    size_t len = 0;
    const char* name = lua_type(L, 1) == LUA_TSTRING ? lua_tolstring(L, 1, &len) : nullptr;
    if (name == nullptr) {
        return TextError{"bad argument #1 to 'base' (string expected, got " + std::string(LuaTypeName(L, 1)) + ")"};
    }
    PatchSlot* slot = PatchSlots::Instance().Find(std::string_view(name, len));
    if (slot == nullptr) {
        return TextError{"no patch slot named '" + std::string(name, len) + "'"};
    }
    const PatchBase* base = parent ? slot->Parent() : slot->Base();
    if (base == nullptr) {
        return TextError{"patch slot '" + slot->Name() +
                         (parent ? "' overrides no operation" : "' has no base operation")};
    }
    std::vector<PatchValue> args;
    args.reserve(base->args.size());
    for (size_t i = 0; i < base->args.size(); ++i) {
        // Argument #1 is the slot name.
        const int index = static_cast<int>(i) + 2;
        auto v = LuaPatchHandler::Pull(L, index, base->args[i]);
        if (!v) {
            return TextError{detail::BadArgument(L, index, index, slot->Name(),
                                                 LuaPatchHandler::TypeName(base->args[i]).c_str())};
        }
        args.push_back(std::move(*v));
    }
    const PatchKind resultKind = base->result.kind;
    auto result = parent ? slot->CallParent(args) : slot->CallBase(args);
    if (!result) return result.error();
    if (resultKind == PatchKind::None) return 0;
    LuaPatchHandler::Push(L, *result);
    return 1;
}

}  // namespace

void PatchSlots::OpenLibrary(LuaState& state) {
    LuaRef lib = state.Library("patch");
    state.SetFunction(lib, "install", [](std::string name, LuaRef fn) -> LuaResult<void> {
        return Instance().Install(name, std::move(fn));
    });
    state.SetFunction(lib, "remove", [](std::string name) -> LuaResult<void> {
        if (!Instance().Remove(name)) return LuaError{"no patch slot named '" + name + "'", {}};
        return {};
    });
    state.SetFunction(lib, "installed",
                      [](std::string name) { return PatchSlotIndex::Instance().IsInstalled(name); });
    lib.Set("base", state.MakeCallbackFunction(LuaCallback([](lua_State* L) { return CallPatchBody(L, false); })));
    lib.Set("parent", state.MakeCallbackFunction(LuaCallback([](lua_State* L) { return CallPatchBody(L, true); })));
}

}  // namespace engine
