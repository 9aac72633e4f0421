/*
 * Wraps C++ callbacks as Lua closures whose single upvalue leads a trampoline back to the
 * LuaCallback, which then runs under RunGuarded. PushCallback moves the callback into a userdata
 * that the closure keeps alive, while PushStaticCallback stores a bare pointer.
 */
#include "engine/lua/LuaFunction.h"

#include <new>

namespace engine::detail {

namespace {

constexpr const char* kCallbackMeta = "engine.callback";

int CallbackGc(lua_State* L) {
    auto* cb = static_cast<LuaCallback*>(lua_touserdata(L, 1));
    if (cb != nullptr) cb->~LuaCallback();
    return 0;
}

int OwnedTrampoline(lua_State* L) {
    auto* cb = static_cast<LuaCallback*>(lua_touserdata(L, lua_upvalueindex(1)));
    return RunGuarded(L, *cb);
}

int StaticTrampoline(lua_State* L) {
    auto* cb = static_cast<const LuaCallback*>(lua_touserdata(L, lua_upvalueindex(1)));
    return RunGuarded(L, *cb);
}

}  // namespace

void PushCallback(lua_State* L, LuaCallback callback) {
    void* mem = lua_newuserdatauv(L, sizeof(LuaCallback), 0);
    // The callback is built before its metatable is set, so __gc never sees raw memory.
    new (mem) LuaCallback(std::move(callback));
    if (luaL_newmetatable(L, kCallbackMeta)) {
        lua_pushcfunction(L, CallbackGc);
        lua_setfield(L, -2, "__gc");
        lua_pushboolean(L, 0);
        lua_setfield(L, -2, "__metatable");
    }
    lua_setmetatable(L, -2);
    lua_pushcclosure(L, OwnedTrampoline, 1);
}

void PushStaticCallback(lua_State* L, const LuaCallback* callback) {
    // Light userdata has no finalizer of its own, so closing the state leaves the callback
    // untouched.
    lua_pushlightuserdata(L, const_cast<LuaCallback*>(callback));
    lua_pushcclosure(L, StaticTrampoline, 1);
}

std::string BadArgument(lua_State* L, int index, int argNumber, std::string_view function,
                        const char* expected) {
    std::string msg = "bad argument #" + std::to_string(argNumber) + " to '" + std::string(function) + "' (" +
                      expected + " expected, got ";
    // An omitted argument is reported as "no value", which keeps it apart from an explicit nil.
    msg += lua_isnone(L, index) ? "no value" : LuaTypeName(L, index);
    msg += ")";
    return msg;
}

}  // namespace engine::detail
