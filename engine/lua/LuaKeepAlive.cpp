#include "engine/lua/LuaKeepAlive.h"

#include <lua.hpp>

#include <new>
#include <utility>

namespace engine {
namespace {

// The table from userdata to its owner (weak keys, so an owner lives exactly
// as long as its userdata) and the owners' metatable, in the registry.
constexpr const char* kOwners = "engine.lua.owners";
constexpr const char* kOwnerMeta = "engine.lua.owner";

struct Owner {
    std::shared_ptr<const void> object;
};

int OwnerGc(lua_State* L) {
    if (auto* owner = static_cast<Owner*>(luaL_testudata(L, 1, kOwnerMeta))) owner->~Owner();
    return 0;
}

}  // namespace

void LuaKeepAlive(lua_State* L, int box, std::shared_ptr<const void> object) {
    if (lua_isnil(L, box)) return;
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

}  // namespace engine
