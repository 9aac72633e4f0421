#include "engine/lua/LuaState.h"

#include "engine/lua/LuaModulePath.h"
#include "engine/lua/PatchSlots.h"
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

void OpenLib(lua_State* L, const char* name, lua_CFunction open) {
    luaL_requiref(L, name, open, 1);
    lua_pop(L, 1);
}

}  // namespace

LuaState::LuaState() {
    mL = luaL_newstate();
    if (mL == nullptr) {
        Log::Fail("create lua state", "out of memory");
        return;
    }
    mOwnedCore = std::make_unique<LuaCore>(mL);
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
