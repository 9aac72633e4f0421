#include "client/cards/lua/CardsLuaSupport.h"

#include <new>
#include <utility>

#include "engine/lua/LuaRef.h"

namespace poke::cards_lua {
namespace {

// Registry keys: the table from bridged userdata to its owner (weak keys,
// so an owner lives exactly as long as its userdata) and the owners' metatable.
constexpr const char* kOwners = "poke.cards.owners";
constexpr const char* kOwnerMeta = "poke.cards.owner";

struct Owner {
    std::shared_ptr<const void> object;
};

int OwnerGc(lua_State* L) {
    if (auto* owner = static_cast<Owner*>(luaL_testudata(L, 1, kOwnerMeta))) owner->~Owner();
    return 0;
}

}  // namespace

void KeepAlive(lua_State* L, int box, std::shared_ptr<const void> object) {
    box = lua_absindex(L, box);
    if (luaL_getsubtable(L, LUA_REGISTRYINDEX, kOwners) == 0) {
        lua_createtable(L, 0, 1);
        lua_pushliteral(L, "k");
        lua_setfield(L, -2, "__mode");
        lua_setmetatable(L, -2);
    }
    lua_pushvalue(L, box);
    void* mem = lua_newuserdatauv(L, sizeof(Owner), 0);
    if (luaL_newmetatable(L, kOwnerMeta)) {
        lua_pushcfunction(L, OwnerGc);
        lua_setfield(L, -2, "__gc");
        lua_pushboolean(L, 0);
        lua_setfield(L, -2, "__metatable");
    }
    lua_setmetatable(L, -2);
    // Nothing can raise between the metatable and the body, so __gc never
    // sees an unmade owner.
    new (mem) Owner{std::move(object)};
    lua_rawset(L, -3);
    lua_pop(L, 1);
}

void SetFactory(engine::LuaState& state, const char* className, engine::LuaCallback factory) {
    engine::LuaRef poke = state.Library("poke");
    auto cls = poke.Get<engine::LuaRef>(className);
    if (!cls || !cls->IsTable()) {
        poke.Set(className, state.NewTable());
        cls = poke.Get<engine::LuaRef>(className);
    }
    if (!cls || !cls->IsTable()) return;
    cls->Set("New", state.MakeCallbackFunction(std::move(factory)));
}

}  // namespace poke::cards_lua
