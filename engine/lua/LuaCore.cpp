#include "engine/lua/LuaCore.h"

#include <exception>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// Message handler: keeps the error text and adds where it came from.
int Traceback(lua_State* L) {
    const char* msg = lua_tostring(L, 1);
    if (msg == nullptr) {
        if (luaL_callmeta(L, 1, "__tostring") && lua_type(L, -1) == LUA_TSTRING) {
            msg = lua_tostring(L, -1);
        } else {
            msg = lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
        }
    }
    // Pack the message and the traceback as two values in a table.
    lua_createtable(L, 2, 0);
    lua_pushstring(L, msg);
    lua_rawseti(L, -2, 1);
    luaL_traceback(L, L, nullptr, 1);
    lua_rawseti(L, -2, 2);
    return 1;
}

}  // namespace

std::optional<LuaError> LuaCore::GuardedCall(int nargs, int nresults, std::string_view where) {
    lua_State* L = mL;
    LuaCallScope scope(L, memory, callBudget);
    int base = lua_gettop(L) - nargs;  // index of the function
    lua_pushcfunction(L, Traceback);
    lua_insert(L, base);
    LuaError error;
    int status = LUA_OK;
    try {
        status = lua_pcall(L, nargs, nresults, base);
    } catch (const std::exception& e) {
        // Only reachable if Lua itself was built to unwind with exceptions.
        lua_settop(L, base - 1);
        error.message = std::string("C++ exception: ") + e.what();
        Report(where, error);
        return error;
    } catch (...) {
        lua_settop(L, base - 1);
        error.message = "unknown C++ exception";
        Report(where, error);
        return error;
    }
    if (status == LUA_OK) {
        lua_remove(L, base);
        return std::nullopt;
    }
    if (lua_type(L, -1) == LUA_TTABLE) {
        lua_rawgeti(L, -1, 1);
        if (const char* m = lua_tostring(L, -1)) error.message = m;
        lua_pop(L, 1);
        lua_rawgeti(L, -1, 2);
        if (const char* t = lua_tostring(L, -1)) error.traceback = t;
        lua_pop(L, 1);
    } else if (const char* m = lua_tostring(L, -1)) {
        error.message = m;  // error in the handler itself (memory)
    } else {
        error.message = "unknown Lua error";
    }
    // Lua says only "not enough memory", also when a script caught and raised it again.
    if (memory != nullptr && memory->refused &&
        (status == LUA_ERRMEM || error.message.find("not enough memory") != std::string::npos)) {
        error.message = "Lua memory cap of " + std::to_string(memory->capMiB) + " MiB reached";
    }
    lua_settop(L, base - 1);
    Report(where, error);
    return error;
}

void LuaCore::Report(std::string_view where, const LuaError& error) const {
    if (errorHook) {
        try {
            errorHook(where, error);
        } catch (...) {
            // A failing hook must not take the caller down.
        }
        return;
    }
    Log::Write(LogType::Error, "failed to run lua " + std::string(where) + ": " + error.message,
               error.traceback);
}

}  // namespace engine
