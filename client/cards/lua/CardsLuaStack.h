#pragma once

#include <cstdint>
#include <lua.hpp>
#include <optional>

#include "client/cards/GinPokeData.h"
#include "client/cards/NGroupData.h"
#include "engine/lua/LuaStack.h"

namespace engine {

namespace detail {
// The integer field `name` of the table at `i`; nullopt when missing or not an integer.
inline std::optional<lua_Integer> IntegerField(lua_State* L, int i, const char* name) {
    lua_getfield(L, i, name);
    auto v = PullInteger(L, -1);
    lua_pop(L, 1);
    return v;
}
inline std::optional<int32_t> Int32(std::optional<lua_Integer> v) {
    if (!v || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(*v);
}
}  // namespace detail

// A card crosses as a table of its fields; scripts may also hand in a bare
// card value (the default joker rank applies) or a table with mValue and,
// optionally, mJoker.
template <>
struct LuaStack<poke::GinPokeData> {
    static constexpr const char* kName = "card";
    static void Push(lua_State* L, const poke::GinPokeData& c) {
        lua_createtable(L, 0, 8);
        const auto set = [L](const char* name, lua_Integer v) {
            lua_pushinteger(L, v);
            lua_setfield(L, -2, name);
        };
        set("mValue", c.mValue);
        set("mJoker", c.mJoker);
        set("mSuit", c.mSuit);
        set("mRank", c.mRank);
        set("mStack", c.mStack);
        set("mValueNoStack", c.mValueNoStack);
        lua_pushboolean(L, c.mIsJoker() ? 1 : 0);
        lua_setfield(L, -2, "mIsJoker");
        lua_pushboolean(L, c.mIsPureJoker() ? 1 : 0);
        lua_setfield(L, -2, "mIsPureJoker");
    }
    static std::optional<poke::GinPokeData> Pull(lua_State* L, int i) {
        if (lua_type(L, i) == LUA_TNUMBER) {
            auto v = detail::Int32(detail::PullInteger(L, i));
            if (!v) return std::nullopt;
            return poke::GinPokeData(*v, -1);
        }
        if (lua_type(L, i) != LUA_TTABLE) return std::nullopt;
        i = lua_absindex(L, i);
        auto value = detail::Int32(detail::IntegerField(L, i, "mValue"));
        if (!value) return std::nullopt;
        lua_getfield(L, i, "mJoker");
        const bool noJoker = lua_isnil(L, -1);
        lua_pop(L, 1);
        if (noJoker) return poke::GinPokeData(*value, -1);
        auto joker = detail::Int32(detail::IntegerField(L, i, "mJoker"));
        if (!joker) return std::nullopt;
        return poke::GinPokeData(*value, *joker);
    }
};

// A span of the automatic grouping as {mSeqType, lIdx, rIdx}.
template <>
struct LuaStack<poke::NGroupData> {
    static constexpr const char* kName = "group span";
    static void Push(lua_State* L, const poke::NGroupData& g) {
        lua_createtable(L, 0, 3);
        lua_pushinteger(L, g.mSeqType);
        lua_setfield(L, -2, "mSeqType");
        lua_pushinteger(L, g.lIdx);
        lua_setfield(L, -2, "lIdx");
        lua_pushinteger(L, g.rIdx);
        lua_setfield(L, -2, "rIdx");
    }
    static std::optional<poke::NGroupData> Pull(lua_State* L, int i) {
        if (lua_type(L, i) != LUA_TTABLE) return std::nullopt;
        i = lua_absindex(L, i);
        auto type = detail::Int32(detail::IntegerField(L, i, "mSeqType"));
        auto l = detail::Int32(detail::IntegerField(L, i, "lIdx"));
        auto r = detail::Int32(detail::IntegerField(L, i, "rIdx"));
        if (!type || !l || !r) return std::nullopt;
        return poke::NGroupData{*type, *l, *r};
    }
};

}  // namespace engine
