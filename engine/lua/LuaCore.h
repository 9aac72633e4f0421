#pragma once

#include <functional>
#include <lua.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/lua/LuaResult.h"

namespace engine {

// The shared heart of one Lua state. `LuaState` owns it; references and
// patch handlers hold it weakly, so they read as invalid once the state is
// closed. Main thread only.
class LuaCore : public std::enable_shared_from_this<LuaCore> {
public:
    using ErrorHook = std::function<void(std::string_view where, const LuaError&)>;
    using ModuleLoader = std::function<std::optional<std::string>(std::string_view modulePath)>;

    explicit LuaCore(lua_State* L) : mL(L) {}

    lua_State* L() const { return mL; }

    // The core of the state that `L` (or one of its coroutines) belongs to.
    static LuaCore* From(lua_State* L) { return *static_cast<LuaCore**>(lua_getextraspace(L)); }

    // Calls the function below `nargs` arguments in protected mode. Lua
    // errors (with traceback) and C++ exceptions are reported to the error
    // hook and returned; on failure the function and its arguments are gone
    // and nothing is left on the stack, on success `nresults` values are.
    std::optional<LuaError> GuardedCall(int nargs, int nresults, std::string_view where);

    // Reports a failure that did not come out of a call (a wrong result type).
    void Report(std::string_view where, const LuaError& error) const;

    ErrorHook errorHook;
    ModuleLoader moduleLoader;

private:
    lua_State* mL;
};

}  // namespace engine
