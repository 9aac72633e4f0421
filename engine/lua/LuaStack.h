#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <lua.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class LuaRef;

// Lua's nil as a C++ value.
struct LuaNil {};

// How one C++ type crosses the Lua stack. Each specialisation gives:
//   static void Push(lua_State*, const T&);
//   static std::optional<T> Pull(lua_State*, int index);  // nullopt: wrong type
//   static constexpr const char* kName;                  // for error texts
// Pull never raises a Lua error and never changes the value on the stack.
template <class T, class = void>
struct LuaStack;

template <>
struct LuaStack<bool> {
    static constexpr const char* kName = "boolean";
    static void Push(lua_State* L, bool v) { lua_pushboolean(L, v ? 1 : 0); }
    static std::optional<bool> Pull(lua_State* L, int i) {
        if (lua_type(L, i) != LUA_TBOOLEAN) return std::nullopt;
        return lua_toboolean(L, i) != 0;
    }
};

namespace detail {
// An integer from a Lua number (integers, or floats with an exact integral
// value); strings are not numbers here.
inline std::optional<lua_Integer> PullInteger(lua_State* L, int i) {
    if (lua_type(L, i) != LUA_TNUMBER) return std::nullopt;
    int isnum = 0;
    lua_Integer v = lua_tointegerx(L, i, &isnum);
    if (!isnum) return std::nullopt;
    return v;
}
}  // namespace detail

template <class T>
struct LuaStack<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static constexpr const char* kName = "integer";
    static void Push(lua_State* L, T v) { lua_pushinteger(L, static_cast<lua_Integer>(v)); }
    static std::optional<T> Pull(lua_State* L, int i) {
        auto v = detail::PullInteger(L, i);
        if (!v) return std::nullopt;
        if constexpr (sizeof(T) < sizeof(lua_Integer) || std::is_unsigned_v<T>) {
            if constexpr (std::is_unsigned_v<T>) {
                if (*v < 0) return std::nullopt;
                if constexpr (sizeof(T) < sizeof(lua_Integer)) {
                    if (*v > static_cast<lua_Integer>(std::numeric_limits<T>::max())) return std::nullopt;
                }
            } else {
                if (*v < std::numeric_limits<T>::min() || *v > std::numeric_limits<T>::max()) {
                    return std::nullopt;
                }
            }
        }
        return static_cast<T>(*v);
    }
};

template <class T>
struct LuaStack<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static constexpr const char* kName = "number";
    static void Push(lua_State* L, T v) { lua_pushnumber(L, static_cast<lua_Number>(v)); }
    static std::optional<T> Pull(lua_State* L, int i) {
        if (lua_type(L, i) != LUA_TNUMBER) return std::nullopt;
        return static_cast<T>(lua_tonumber(L, i));
    }
};

template <>
struct LuaStack<std::string> {
    static constexpr const char* kName = "string";
    static void Push(lua_State* L, const std::string& v) { lua_pushlstring(L, v.data(), v.size()); }
    // Numbers read as their Lua text ("3", "2.5"), as Lua's own tostring
    // writes them; the number on the stack stays a number.
    static std::optional<std::string> Pull(lua_State* L, int i) {
        int t = lua_type(L, i);
        if (t != LUA_TSTRING && t != LUA_TNUMBER) return std::nullopt;
        lua_pushvalue(L, i);
        size_t len = 0;
        const char* s = lua_tolstring(L, -1, &len);
        std::string out(s, len);
        lua_pop(L, 1);
        return out;
    }
};

template <>
struct LuaStack<std::string_view> {
    static constexpr const char* kName = "string";
    static void Push(lua_State* L, std::string_view v) { lua_pushlstring(L, v.data(), v.size()); }
};

template <>
struct LuaStack<const char*> {
    static constexpr const char* kName = "string";
    static void Push(lua_State* L, const char* v) {
        if (v == nullptr)
            lua_pushnil(L);
        else
            lua_pushstring(L, v);
    }
};

template <std::size_t N>
struct LuaStack<char[N]> {
    static constexpr const char* kName = "string";
    static void Push(lua_State* L, const char (&v)[N]) { lua_pushstring(L, v); }
};

template <>
struct LuaStack<LuaNil> {
    static constexpr const char* kName = "nil";
    static void Push(lua_State* L, LuaNil) { lua_pushnil(L); }
    static std::optional<LuaNil> Pull(lua_State* L, int i) {
        if (!lua_isnoneornil(L, i)) return std::nullopt;
        return LuaNil{};
    }
};

template <>
struct LuaStack<std::nullptr_t> {
    static constexpr const char* kName = "nil";
    static void Push(lua_State* L, std::nullptr_t) { lua_pushnil(L); }
};

// nil (or a missing argument) is the empty optional.
template <class T>
struct LuaStack<std::optional<T>> {
    static constexpr const char* kName = LuaStack<T>::kName;
    static void Push(lua_State* L, const std::optional<T>& v) {
        if (v)
            LuaStack<T>::Push(L, *v);
        else
            lua_pushnil(L);
    }
    static std::optional<std::optional<T>> Pull(lua_State* L, int i) {
        if (lua_isnoneornil(L, i)) return std::optional<T>{};
        auto v = LuaStack<T>::Pull(L, i);
        if (!v) return std::nullopt;
        return std::optional<T>(std::move(*v));
    }
};

// A sequence as a table 1..n; a table with a hole or a wrong element
// does not convert.
template <class T>
struct LuaStack<std::vector<T>> {
    static constexpr const char* kName = "table";
    static void Push(lua_State* L, const std::vector<T>& v) {
        lua_createtable(L, static_cast<int>(v.size()), 0);
        for (std::size_t k = 0; k < v.size(); ++k) {
            LuaStack<T>::Push(L, v[k]);
            lua_rawseti(L, -2, static_cast<lua_Integer>(k + 1));
        }
    }
    static std::optional<std::vector<T>> Pull(lua_State* L, int i) {
        if (lua_type(L, i) != LUA_TTABLE) return std::nullopt;
        i = lua_absindex(L, i);
        lua_Unsigned n = lua_rawlen(L, i);
        std::vector<T> out;
        out.reserve(static_cast<std::size_t>(n));
        for (lua_Unsigned k = 1; k <= n; ++k) {
            lua_rawgeti(L, i, static_cast<lua_Integer>(k));
            auto e = LuaStack<T>::Pull(L, -1);
            lua_pop(L, 1);
            if (!e) return std::nullopt;
            out.push_back(std::move(*e));
        }
        return out;
    }
};

template <>
struct LuaStack<LuaRef> {
    static constexpr const char* kName = "value";
    static void Push(lua_State* L, const LuaRef& v);
    // Any value, nil included (an empty reference).
    static std::optional<LuaRef> Pull(lua_State* L, int i);
};

template <class T>
using LuaStackOf = LuaStack<std::remove_cv_t<std::remove_reference_t<T>>>;

template <class T>
void LuaPush(lua_State* L, const T& v) {
    LuaStackOf<T>::Push(L, v);
}

// Lua's name for the type of the value at i ("nil", "table", ...).
inline const char* LuaTypeName(lua_State* L, int i) {
    return lua_typename(L, lua_type(L, i));
}

}  // namespace engine
