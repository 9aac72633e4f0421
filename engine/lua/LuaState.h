#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <lua.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/lua/LuaBounds.h"
#include "engine/lua/LuaCore.h"
#include "engine/lua/LuaFunction.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaResult.h"

namespace engine {

// Owns one sandboxed Lua 5.4 state. Open: base (without dofile and
// loadfile; `load` takes text only; `setmetatable` refuses __gc, since
// finalizers run where no bound reaches), string, table, math, utf8, coroutine,
// os.time/os.clock/os.date, and `require` with `package.loaded`, whose only
// searcher asks the module loader. Binary chunks are refused everywhere.
// Several states may live side by side; they share nothing. Main thread only.
//
// Bounds: the state's memory is capped (configuration "lua.memoryCapMiB",
// 256 by default): past it an allocation made by a running call fails and
// the call ends with "Lua memory cap of N MiB reached". Each outermost call
// from C++ into Lua, on any state, may run for "lua.callBudgetMs" (1000 by
// default; nested calls share it) before it ends with "Lua call ran past its
// budget of N ms"; once the process was asked to stop (RequestLuaStop) a
// running call ends at its next check. The state stays usable after each.
class LuaState {
public:
    using ModuleLoader = LuaCore::ModuleLoader;
    using ErrorHook = LuaCore::ErrorHook;

    LuaState();
    ~LuaState();
    LuaState(const LuaState&) = delete;
    LuaState& operator=(const LuaState&) = delete;

    // From the configuration at construction; these override it.
    void SetMemoryCapMiB(int mib);
    void SetCallBudget(std::chrono::milliseconds budget);
    // What the state holds now, in bytes.
    std::size_t MemoryInUse() const { return mMemory->used; }

    // False when the interpreter could not be created (out of memory).
    bool IsOpen() const { return mL != nullptr; }
    lua_State* Raw() const { return mL; }
    LuaCore& Core() const { return *mCore; }

    // `require 'a/b'` asks the loader for the text of module "a/b"; nullopt
    // means there is no such module.
    void SetModuleLoader(ModuleLoader loader);
    // The same, through an asset reader asked by asset key (LuaModuleAssetKey).
    void SetAssetModuleLoader(std::function<std::optional<std::string>(std::string_view assetKey)> readAsset);
    // Where failed calls are reported; by default the engine log
    // ("failed to run lua <where>: <error>", with the traceback).
    void SetErrorHook(ErrorHook hook);

    // Compiles and runs a text chunk. `chunkName` shows in error messages
    // as [string "chunkName"].
    LuaResult<void> DoString(std::string_view code, std::string_view chunkName = "chunk");
    // Compiles a text chunk into a function without running it.
    LuaResult<LuaRef> Load(std::string_view code, std::string_view chunkName = "chunk");
    // Runs `require(modulePath)` and gives the module's value.
    LuaResult<LuaRef> Require(std::string_view modulePath);

    LuaRef Globals() const;
    LuaRef Global(std::string_view name) const;
    template <class V>
    void SetGlobal(std::string_view name, const V& value) {
        if (mL == nullptr) return;
        LuaPush(mL, value);
        lua_setglobal(mL, std::string(name).c_str());
    }
    LuaRef NewTable() const;
    // The global table `name`, created empty when missing.
    LuaRef Library(std::string_view name) const;

    // A Lua function that runs a C++ callable (arguments read with LuaStack).
    template <class F>
    LuaRef MakeFunction(std::string name, F f) const {
        return MakeCallbackFunction(MakeLuaCallback(std::move(name), std::move(f)));
    }
    LuaRef MakeCallbackFunction(LuaCallback callback) const;
    // Sets `table[name]` to a function that runs `f`.
    template <class F>
    void SetFunction(const LuaRef& table, const std::string& name, F f) const {
        table.Set(name, MakeFunction(name, std::move(f)));
    }

private:
    void OpenSandbox();

    // Outlives the state: closing it frees through the allocator.
    std::unique_ptr<LuaMemory> mMemory;
    lua_State* mL = nullptr;
    std::unique_ptr<LuaCore> mOwnedCore;
    // Shares `mOwnedCore` without owning it, so references can watch it.
    std::shared_ptr<LuaCore> mCore;
};

}  // namespace engine
