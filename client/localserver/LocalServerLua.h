/*
 * Copies replay items and whole scripts between C++ and Lua field by field, so a later change on
 * one side does not show on the other. Push leaves one new table on top of the stack; Pull reads
 * the table at a given index and gives nothing when a part of it does not convert. The script's
 * conversion builds on the item's through the vector and optional conversions, and both Pulls pop
 * each field they fetch, on failure as on success.
 */
#pragma once

#include <cstdint>
#include <lua.hpp>
#include <optional>
#include <string>
#include <vector>

#include "client/localserver/LocalServerData.h"
#include "engine/lua/LuaStack.h"

namespace engine {
class LuaState;
}  // namespace engine

namespace poke {

// Opens the replay libraries in a state: LocalServer, LocalServerUtil,
// LocalServerChangeData and LocalServerChangeDataOnline, and the tutorial
// servers' side of their connection: poke.LuaLocalServer and FakeServerUtil.
void OpenLocalServerLua(engine::LuaState& state);

}  // namespace poke

namespace engine {

// A replay item crosses as a table of its fields; missing fields take the
// item's defaults, fields of the wrong type or range do not convert.
template <>
struct LuaStack<poke::MsgData> {
    static constexpr const char* kName = "MsgData table";
    static void Push(lua_State* L, const poke::MsgData& v) {
        lua_createtable(L, 0, 7);
        SetInt(L, "handleType", static_cast<int32_t>(v.handleType));
        SetInt(L, "clientMs", static_cast<int32_t>(v.clientMs));
        SetInt(L, "waitTime", v.waitTime);
        SetText(L, "onlineChangeData", v.onlineChangeData);
        SetInt(L, "msg", static_cast<int32_t>(v.msg));
        SetText(L, "data", v.data);
        SetInt(L, "errorCode", v.errorCode);
    }
    static std::optional<poke::MsgData> Pull(lua_State* L, int i) {
        if (lua_type(L, i) != LUA_TTABLE) return std::nullopt;
        // A relative index must be fixed before anything is pushed: with -1, the first
        // lua_getfield would put the field on top, and -1 would then name that field instead of
        // the table.
        const int at = lua_absindex(L, i);
        poke::MsgData out;
        int32_t handle = 0;
        // The ids and the trigger are read as plain integers and become enums only after every
        // field has converted.
        uint16_t client = 0, msg = 0;
        // The chain stops at the first field that fails. A half-filled item is then dropped, so
        // the caller sees a complete item or none.
        const bool ok = GetField(L, at, "handleType", handle) && handle >= 0 && handle <= 1 &&
                        GetField(L, at, "clientMs", client) && GetField(L, at, "waitTime", out.waitTime) &&
                        out.waitTime >= 0 && GetField(L, at, "onlineChangeData", out.onlineChangeData) &&
                        GetField(L, at, "msg", msg) && GetField(L, at, "data", out.data) &&
                        GetField(L, at, "errorCode", out.errorCode);
        if (!ok) return std::nullopt;
        out.handleType = static_cast<poke::eServerHandleType>(handle);
        out.clientMs = static_cast<poke::eMsgId>(client);
        out.msg = static_cast<poke::eMsgId>(msg);
        return out;
    }

private:
    static void SetInt(lua_State* L, const char* key, lua_Integer v) {
        lua_pushinteger(L, v);
        // The value is on top and the table just below it, hence -2; lua_setfield pops the value,
        // which leaves the table on top for the next field.
        lua_setfield(L, -2, key);
    }
    static void SetText(lua_State* L, const char* key, const std::string& v) {
        lua_pushlstring(L, v.data(), v.size());
        lua_setfield(L, -2, key);
    }
    template <class T>
    static bool GetField(lua_State* L, int at, const char* key, T& slot) {
        lua_getfield(L, at, key);
        bool ok = true;
        // A nil field leaves `slot` as the caller initialised it, which is how the defaults
        // survive; only a present value that does not convert counts as a failure.
        if (!lua_isnil(L, -1)) {
            auto v = LuaStack<T>::Pull(L, -1);
            if (v) {
                slot = std::move(*v);
            } else {
                ok = false;
            }
        }
        lua_pop(L, 1);
        return ok;
    }
};

// A replay script crosses as { mSelfId = text or nil, mDatas = { items } }.
template <>
struct LuaStack<poke::LocalServerData> {
    static constexpr const char* kName = "LocalServerData table";
    static void Push(lua_State* L, const poke::LocalServerData& v) {
        lua_createtable(L, 0, 2);
        LuaStack<std::optional<std::string>>::Push(L, v.mSelfId);
        lua_setfield(L, -2, "mSelfId");
        LuaStack<std::vector<poke::MsgData>>::Push(L, v.mDatas);
        lua_setfield(L, -2, "mDatas");
    }
    static std::optional<poke::LocalServerData> Pull(lua_State* L, int i) {
        if (lua_type(L, i) != LUA_TTABLE) return std::nullopt;
        const int at = lua_absindex(L, i);
        poke::LocalServerData out;
        lua_getfield(L, at, "mSelfId");
        // Two optionals are nested here: the outer one tells whether the value converted, the
        // inner one whether the script names a player.
        auto self = LuaStack<std::optional<std::string>>::Pull(L, -1);
        lua_pop(L, 1);
        if (!self) return std::nullopt;
        out.mSelfId = std::move(*self);
        lua_getfield(L, at, "mDatas");
        auto datas = LuaStack<std::vector<poke::MsgData>>::Pull(L, -1);
        lua_pop(L, 1);
        if (!datas) return std::nullopt;
        out.mDatas = std::move(*datas);
        return out;
    }
};

}  // namespace engine
