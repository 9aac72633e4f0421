#pragma once

#include <functional>
#include <lua.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/lua/LuaCore.h"
#include "engine/lua/LuaResult.h"
#include "engine/lua/LuaStack.h"
#include "engine/lua/LuaStackGuard.h"

namespace engine {

// One Lua value held in the registry of its state: a table, a function or
// any other value. Moved, never copied; released when destroyed; invalid
// (and harmless) once its state is closed. Main thread only.
class LuaRef {
public:
    LuaRef() = default;
    // Takes the value on top of the stack of `L` (popping it).
    static LuaRef PopFrom(lua_State* L);
    // A new reference to the value at `index` (the stack is unchanged).
    static LuaRef At(lua_State* L, int index);

    LuaRef(LuaRef&& other) noexcept;
    LuaRef& operator=(LuaRef&& other) noexcept;
    LuaRef(const LuaRef&) = delete;
    LuaRef& operator=(const LuaRef&) = delete;
    ~LuaRef();

    // A second reference to the same value, for when one must be kept twice.
    LuaRef Share() const;

    // False when empty, when it holds nil or when its state is gone.
    bool IsValid() const;
    explicit operator bool() const { return IsValid(); }
    int Type() const;  // LUA_TNIL when invalid
    bool IsTable() const { return Type() == LUA_TTABLE; }
    bool IsFunction() const { return Type() == LUA_TFUNCTION; }

    // The value converted to T; nullopt when it is not a T.
    template <class T>
    std::optional<T> As() const;

    // Raw field reads (no metamethods), with or without a default.
    template <class T, class K>
    std::optional<T> Get(const K& key) const;
    template <class T, class K>
    T Get(const K& key, T fallback) const {
        auto v = Get<T>(key);
        return v ? std::move(*v) : std::move(fallback);
    }
    template <class K, class V>
    bool Set(const K& key, const V& value) const;

    // Raw length (#t without __len); 0 for what is not a table or a string.
    lua_Integer Length() const;
    // Visits every pair of the table in Lua's `next` order. The visitor may
    // read the key and value but must not change the table.
    void ForEach(const std::function<void(const LuaRef& key, const LuaRef& value)>& visit) const;

    // Calls the value in protected mode. `where` names the call in the error
    // report ("call" by default). A Lua error, a C++ exception or a result of
    // the wrong type is reported to the state's error hook and returned.
    template <class R = void, class... A>
    LuaResult<R> Call(const A&... args) const {
        return CallAt<R>("call", args...);
    }
    template <class R = void, class... A>
    LuaResult<R> CallAt(std::string_view where, const A&... args) const;

    // Calls `self[name](self, args...)`, the calling contract of the accessor
    // tables; `self[name]` honours __index. A missing function fails with
    // "no such function <name>".
    template <class R = void, class... A>
    LuaResult<R> CallMethod(std::string_view name, const A&... args) const;

    // Pushes the value (nil when invalid) onto `L`, which must belong to the
    // same state.
    void Push(lua_State* L) const;
    // The state's core; null when the state is gone.
    std::shared_ptr<LuaCore> Core() const { return mCore.lock(); }

private:
    LuaRef(std::weak_ptr<LuaCore> core, int ref) : mCore(std::move(core)), mRef(ref) {}
    // Pushes the value onto its own state's stack; null when gone.
    lua_State* PushSelf() const;
    void Release();

    std::weak_ptr<LuaCore> mCore;
    int mRef = LUA_NOREF;
};

namespace detail {
std::weak_ptr<LuaCore> WeakCore(lua_State* L);
// Pushes t[name] for the table (or object) on top, in protected mode when it
// has a metatable; on failure nothing is pushed and the error is returned.
std::optional<LuaError> PushField(LuaCore& core, std::string_view name, std::string_view where);
LuaError WrongResult(lua_State* L, int index, const char* expected);
}  // namespace detail

template <class T>
std::optional<T> LuaRef::As() const {
    lua_State* L = PushSelf();
    if (L == nullptr) return std::nullopt;
    auto v = LuaStack<T>::Pull(L, -1);
    lua_pop(L, 1);
    return v;
}

template <class T, class K>
std::optional<T> LuaRef::Get(const K& key) const {
    lua_State* L = PushSelf();
    if (L == nullptr) return std::nullopt;
    std::optional<T> out;
    if (lua_type(L, -1) == LUA_TTABLE) {
        LuaPush(L, key);
        lua_rawget(L, -2);
        out = LuaStack<T>::Pull(L, -1);
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    return out;
}

template <class K, class V>
bool LuaRef::Set(const K& key, const V& value) const {
    lua_State* L = PushSelf();
    if (L == nullptr) return false;
    bool ok = lua_type(L, -1) == LUA_TTABLE;
    if (ok) {
        LuaPush(L, key);
        LuaPush(L, value);
        lua_rawset(L, -3);
    }
    lua_pop(L, 1);
    return ok;
}

template <class R, class... A>
LuaResult<R> LuaRef::CallAt(std::string_view where, const A&... args) const {
    auto core = mCore.lock();
    if (!core || mRef == LUA_NOREF || mRef == LUA_REFNIL) {
        return LuaError{"no function to call (empty reference or closed state)", {}};
    }
    lua_State* L = core->L();
    LuaStackGuard guard(L);
    if (!lua_checkstack(L, static_cast<int>(sizeof...(A)) + 3)) return LuaError{"Lua stack overflow", {}};
    lua_rawgeti(L, LUA_REGISTRYINDEX, mRef);
    (LuaPush(L, args), ...);
    constexpr int nresults = std::is_void_v<R> ? 0 : 1;
    if (auto error = core->GuardedCall(static_cast<int>(sizeof...(A)), nresults, where)) {
        return std::move(*error);
    }
    if constexpr (std::is_void_v<R>) {
        return {};
    } else {
        auto v = LuaStack<R>::Pull(L, -1);
        if (!v) {
            LuaError error = detail::WrongResult(L, -1, LuaStack<R>::kName);
            lua_pop(L, 1);
            core->Report(where, error);
            return error;
        }
        lua_pop(L, 1);
        return std::move(*v);
    }
}

template <class R, class... A>
LuaResult<R> LuaRef::CallMethod(std::string_view name, const A&... args) const {
    auto core = mCore.lock();
    if (!core || mRef == LUA_NOREF || mRef == LUA_REFNIL) {
        return LuaError{"no table to call " + std::string(name) + " on", {}};
    }
    lua_State* L = core->L();
    LuaStackGuard guard(L);
    if (!lua_checkstack(L, static_cast<int>(sizeof...(A)) + 4)) return LuaError{"Lua stack overflow", {}};
    lua_rawgeti(L, LUA_REGISTRYINDEX, mRef);
    if (auto error = detail::PushField(*core, name, name)) {
        lua_pop(L, 1);
        return std::move(*error);
    }
    if (lua_type(L, -1) != LUA_TFUNCTION) {
        lua_pop(L, 2);
        LuaError error{"no such function " + std::string(name), {}};
        core->Report(name, error);
        return error;
    }
    lua_insert(L, -2);  // function, self
    (LuaPush(L, args), ...);
    constexpr int nresults = std::is_void_v<R> ? 0 : 1;
    if (auto error = core->GuardedCall(static_cast<int>(sizeof...(A)) + 1, nresults, name)) {
        return std::move(*error);
    }
    if constexpr (std::is_void_v<R>) {
        return {};
    } else {
        auto v = LuaStack<R>::Pull(L, -1);
        if (!v) {
            LuaError error = detail::WrongResult(L, -1, LuaStack<R>::kName);
            lua_pop(L, 1);
            core->Report(name, error);
            return error;
        }
        lua_pop(L, 1);
        return std::move(*v);
    }
}

}  // namespace engine
