#include "engine/lua/PatchSlots.h"

#include <memory>

#include "engine/lua/LuaState.h"
#include "engine/lua/PatchSlot.h"
#include "engine/platform/Log.h"

namespace engine {

PatchSlots& PatchSlots::Instance() {
    static PatchSlots instance;
    return instance;
}

void PatchSlots::Register(PatchSlot* slot) {
    auto [it, inserted] = mSlots.emplace(slot->Name(), slot);
    if (!inserted) {
        Log::Fail("register patch slot " + slot->Name(), "the name is taken by another slot");
    }
}

void PatchSlots::Unregister(PatchSlot* slot) {
    auto it = mSlots.find(slot->Name());
    if (it != mSlots.end() && it->second == slot) mSlots.erase(it);
}

PatchSlot* PatchSlots::Find(std::string_view name) const {
    auto it = mSlots.find(name);
    return it == mSlots.end() ? nullptr : it->second;
}

std::vector<std::string> PatchSlots::Names() const {
    std::vector<std::string> names;
    names.reserve(mSlots.size());
    for (const auto& [name, slot] : mSlots) names.push_back(name);
    return names;
}

LuaResult<void> PatchSlots::Install(std::string_view name, LuaRef function) {
    PatchSlot* slot = Find(name);
    if (slot == nullptr) return LuaError{"no patch slot named '" + std::string(name) + "'", {}};
    if (!function.IsFunction())
        return LuaError{"the patch for '" + std::string(name) + "' is not a function", {}};
    slot->Install(std::make_shared<PatchHandler>(slot->Name(), std::move(function)));
    return {};
}

bool PatchSlots::Remove(std::string_view name) {
    PatchSlot* slot = Find(name);
    if (slot == nullptr) return false;
    slot->Remove();
    return true;
}

void PatchSlots::RemoveAll() {
    for (auto& [name, slot] : mSlots) slot->Remove();
}

void PatchSlots::ForgetState(const LuaCore* core) {
    for (auto& [name, slot] : mSlots) {
        const PatchHandler* h = slot->Handler();
        if (h == nullptr) continue;
        auto owner = h->Function().Core();
        if (!owner || owner.get() == core) slot->Remove();
    }
}

namespace {

int PatchBase(lua_State* L, std::string& error) {
    size_t len = 0;
    const char* name = lua_type(L, 1) == LUA_TSTRING ? lua_tolstring(L, 1, &len) : nullptr;
    if (name == nullptr) {
        error = "bad argument #1 to 'base' (string expected, got " + std::string(LuaTypeName(L, 1)) + ")";
        return -1;
    }
    PatchSlot* slot = PatchSlots::Instance().Find(std::string_view(name, len));
    if (slot == nullptr) {
        error = "no patch slot named '" + std::string(name, len) + "'";
        return -1;
    }
    return slot->CallBase(L, error);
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
    state.SetFunction(lib, "installed", [](std::string name) {
        PatchSlot* slot = Instance().Find(name);
        return slot != nullptr && slot->Handler() != nullptr;
    });
    lib.Set("base", state.MakeCallbackFunction(LuaCallback(PatchBase)));
}

}  // namespace engine
