#pragma once

#include <chrono>
#include <functional>
#include <lua.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/lua/LuaBounds.h"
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

    // Calls the function below `nargs` arguments in protected mode, within
    // the call budget (LuaCallScope) and the memory cap. Lua errors (with
    // traceback), C++ exceptions, a spent budget ("Lua call ran past its
    // budget of N ms"), a stop request and the cap ("Lua memory cap of N MiB
    // reached") are reported to the error hook and returned; on failure the
    // function and its arguments are gone and nothing is left on the stack,
    // on success `nresults` values are.
    std::optional<LuaError> GuardedCall(int nargs, int nresults, std::string_view where);

    // Reports a failure that did not come out of a call (a wrong result type).
    void Report(std::string_view where, const LuaError& error) const;

    ErrorHook errorHook;
    ModuleLoader moduleLoader;
    // The state's allocator account (none for a state not made by LuaState).
    LuaMemory* memory = nullptr;
    // How long an outermost call into this state may run.
    std::chrono::milliseconds callBudget{kDefaultLuaCallBudgetMs};

private:
    lua_State* mL;
};

}  // namespace engine
