#include "engine/lua/LuaState.h"

#include <algorithm>
#include <cstring>

#include "engine/lua/LuaModulePath.h"
#include "engine/lua/PatchSlots.h"
#include "engine/platform/Config.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// package.searchers[1]: the module's text from the loader, compiled as text.
LuaCallbackResult AssetSearcherBody(lua_State* L) {
    size_t len = 0;
    const char* raw = lua_tolstring(L, 1, &len);
    if (raw == nullptr) return TextError{"module name must be a string"};
    std::string name(raw, len);
    LuaCore* core = LuaCore::From(L);
    std::optional<std::string> text;
    if (core->moduleLoader) text = core->moduleLoader(name);
    if (!text) {
        std::string msg = "no module asset '" + name + "'";
        lua_pushlstring(L, msg.data(), msg.size());
        return 1;
    }
    std::string chunkName = "@" + name;
    if (luaL_loadbufferx(L, text->data(), text->size(), chunkName.c_str(), "t") != LUA_OK) {
        std::string why = "error loading module '" + name + "': " + std::string(lua_tostring(L, -1));
        lua_pop(L, 1);
        return TextError{std::move(why)};
    }
    lua_pushlstring(L, name.data(), name.size());
    return 2;
}

// load(chunk [, chunkname [, mode [, env]]]) with the mode forced to text.
int TextOnlyLoad(lua_State* L) {
    int n = lua_gettop(L);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_pushvalue(L, 1);
    if (n >= 2)
        lua_pushvalue(L, 2);
    else
        lua_pushnil(L);
    lua_pushliteral(L, "t");
    int args = 3;
    if (n >= 4) {
        lua_pushvalue(L, 4);
        args = 4;
    }
    lua_call(L, args, LUA_MULTRET);
    return lua_gettop(L) - n;
}

// A message handler runs with hooks off when the error came from the count
// hook, so a script's handler is skipped for the bounds' own errors: it could
// otherwise loop where nothing checks it.
constexpr const char* kBoundedXpcall = R"(
local xpcall, find, type = xpcall, string.find, type
local function fromBounds(e)
  return type(e) == 'string' and (find(e, 'Lua call ran past its budget', 1, true) or
                                  find(e, 'Lua call stopped:', 1, true)) ~= nil
end
return function(f, handler, ...)
  if type(handler) ~= 'function' then return xpcall(f, handler, ...) end
  return xpcall(f, function(e)
    if fromBounds(e) then return e end
    return handler(e)
  end, ...)
end
)";

// setmetatable refusing __gc: finalizers run with hooks off, where neither
// the budget nor a stop request could end them.
int NoFinalizerSetmetatable(lua_State* L) {
    if (lua_type(L, 2) == LUA_TTABLE) {
        lua_pushliteral(L, "__gc");
        const bool finalizer = lua_rawget(L, 2) != LUA_TNIL;
        lua_pop(L, 1);
        if (finalizer) return luaL_error(L, "scripts cannot set finalizers (__gc)");
    }
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, 1);
    return 1;
}

// An error outside any protected call; Lua aborts the process after this.
int Panic(lua_State* L) {
    const char* msg = lua_tostring(L, -1);
    Log::Fail("run lua outside a protected call", msg != nullptr ? msg : "error object is not a string");
    return 0;
}

void OpenLib(lua_State* L, const char* name, lua_CFunction open) {
    luaL_requiref(L, name, open, 1);
    lua_pop(L, 1);
}

}  // namespace

LuaState::LuaState() : mMemory(std::make_unique<LuaMemory>()) {
    mMemory->SetCapMiB(Config::GetInt("lua.memoryCapMiB", kDefaultLuaMemoryCapMiB));
    mL = lua_newstate(LuaCappedAlloc, mMemory.get());
    if (mL == nullptr) {
        Log::Fail("create lua state", "out of memory");
        return;
    }
    lua_atpanic(mL, Panic);
    mOwnedCore = std::make_unique<LuaCore>(mL);
    mOwnedCore->memory = mMemory.get();
    SetCallBudget(std::chrono::milliseconds(Config::GetInt("lua.callBudgetMs", kDefaultLuaCallBudgetMs)));
    // On the main thread, so every coroutine created from it has it too.
    InstallLuaCountHook(mL);
    mCore = std::shared_ptr<LuaCore>(mOwnedCore.get(), [](LuaCore*) {});
    *static_cast<LuaCore**>(lua_getextraspace(mL)) = mOwnedCore.get();
    OpenSandbox();
}

LuaState::~LuaState() {
    if (mL == nullptr) return;
    PatchSlots::Instance().ForgetState(mOwnedCore.get());
    mCore.reset();  // references read as gone from here on
    lua_close(mL);
    mOwnedCore.reset();
}

void LuaState::OpenSandbox() {
    lua_State* L = mL;
    LuaStackGuard guard(L);
    OpenLib(L, LUA_GNAME, luaopen_base);
    OpenLib(L, LUA_STRLIBNAME, luaopen_string);
    OpenLib(L, LUA_TABLIBNAME, luaopen_table);
    OpenLib(L, LUA_MATHLIBNAME, luaopen_math);
    OpenLib(L, LUA_UTF8LIBNAME, luaopen_utf8);
    OpenLib(L, LUA_COLIBNAME, luaopen_coroutine);

    // Base without file access; load only takes text.
    lua_pushnil(L);
    lua_setglobal(L, "dofile");
    lua_pushnil(L);
    lua_setglobal(L, "loadfile");
    lua_getglobal(L, "load");
    lua_pushcclosure(L, TextOnlyLoad, 1);
    lua_setglobal(L, "load");
    lua_getglobal(L, "setmetatable");
    lua_pushcclosure(L, NoFinalizerSetmetatable, 1);
    lua_setglobal(L, "setmetatable");
    if (luaL_loadbufferx(L, kBoundedXpcall, std::strlen(kBoundedXpcall), "=xpcall", "t") == LUA_OK &&
        lua_pcall(L, 0, 1, 0) == LUA_OK) {
        lua_setglobal(L, "xpcall");
    } else {
        Log::Fail("open the lua sandbox", lua_tostring(L, -1) != nullptr ? lua_tostring(L, -1) : "xpcall");
        lua_pop(L, 1);
    }

    // os: the clock and the date, nothing that reaches the system.
    luaL_requiref(L, LUA_OSLIBNAME, luaopen_os, 0);
    lua_createtable(L, 0, 3);
    for (const char* f : {"time", "clock", "date"}) {
        lua_getfield(L, -2, f);
        lua_setfield(L, -2, f);
    }
    lua_pushvalue(L, -1);
    lua_setglobal(L, LUA_OSLIBNAME);
    luaL_getsubtable(L, LUA_REGISTRYINDEX, LUA_LOADED_TABLE);
    lua_pushvalue(L, -2);
    lua_setfield(L, -2, LUA_OSLIBNAME);
    lua_pop(L, 3);

    // package: require and package.loaded; the one searcher is ours.
    luaL_requiref(L, LUA_LOADLIBNAME, luaopen_package, 1);
    for (const char* f : {"path", "cpath", "loadlib", "searchpath", "preload"}) {
        lua_pushnil(L);
        lua_setfield(L, -2, f);
    }
    lua_createtable(L, 1, 0);
    lua_pushcfunction(L, detail::Guarded<AssetSearcherBody>);
    lua_rawseti(L, -2, 1);
    lua_setfield(L, -2, "searchers");
    lua_pop(L, 1);
}

void LuaState::SetMemoryCapMiB(int mib) {
    mMemory->SetCapMiB(mib);
}

void LuaState::SetCallBudget(std::chrono::milliseconds budget) {
    if (mOwnedCore) mOwnedCore->callBudget = std::max(budget, std::chrono::milliseconds(1));
}

void LuaState::SetModuleLoader(ModuleLoader loader) {
    if (mOwnedCore) mOwnedCore->moduleLoader = std::move(loader);
}

void LuaState::SetAssetModuleLoader(
    std::function<std::optional<std::string>(std::string_view assetKey)> readAsset) {
    SetModuleLoader([read = std::move(readAsset)](std::string_view path) -> std::optional<std::string> {
        if (!read) return std::nullopt;
        return read(LuaModuleAssetKey(path));
    });
}

void LuaState::SetErrorHook(ErrorHook hook) {
    if (mOwnedCore) mOwnedCore->errorHook = std::move(hook);
}

LuaResult<LuaRef> LuaState::Load(std::string_view code, std::string_view chunkName) {
    if (mL == nullptr) return LuaError{"the lua state is not open", {}};
    std::string name(chunkName);
    if (luaL_loadbufferx(mL, code.data(), code.size(), name.c_str(), "t") != LUA_OK) {
        LuaError error{lua_tostring(mL, -1) ? lua_tostring(mL, -1) : "cannot load chunk", {}};
        lua_pop(mL, 1);
        mCore->Report("load " + name, error);
        return error;
    }
    return LuaRef::PopFrom(mL);
}

LuaResult<void> LuaState::DoString(std::string_view code, std::string_view chunkName) {
    auto fn = Load(code, chunkName);
    if (!fn) return fn.error();
    return fn->CallAt<void>("chunk \"" + std::string(chunkName) + "\"");
}

LuaResult<LuaRef> LuaState::Require(std::string_view modulePath) {
    return Global("require").CallAt<LuaRef>("require " + std::string(modulePath), std::string(modulePath));
}

LuaRef LuaState::Globals() const {
    if (mL == nullptr) return {};
    lua_pushglobaltable(mL);
    return LuaRef::PopFrom(mL);
}

LuaRef LuaState::Global(std::string_view name) const {
    if (mL == nullptr) return {};
    lua_pushglobaltable(mL);
    lua_pushlstring(mL, name.data(), name.size());
    lua_rawget(mL, -2);
    LuaRef v = LuaRef::PopFrom(mL);
    lua_pop(mL, 1);
    return v;
}

LuaRef LuaState::NewTable() const {
    if (mL == nullptr) return {};
    lua_newtable(mL);
    return LuaRef::PopFrom(mL);
}

LuaRef LuaState::Library(std::string_view name) const {
    if (mL == nullptr) return {};
    LuaRef t = Global(name);
    if (t.IsTable()) return t;
    lua_newtable(mL);
    lua_pushvalue(mL, -1);
    lua_setglobal(mL, std::string(name).c_str());
    return LuaRef::PopFrom(mL);
}

LuaRef LuaState::MakeCallbackFunction(LuaCallback callback) const {
    if (mL == nullptr) return {};
    detail::PushCallback(mL, std::move(callback));
    return LuaRef::PopFrom(mL);
}

}  // namespace engine
