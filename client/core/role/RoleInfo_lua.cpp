/*
 * Makes the RoleInfo record usable from Lua. LuaStack<SetInfo> converts settings to and from plain
 * tables, DeclareRecord lists the methods and properties, and OpenLuaLibrary offers Instance(),
 * which hands out the record with its generation. Login replies cross as protobuf messages: reads
 * give copies, and writes are checked for the exact message type before the record is touched.
 */
#include <google/protobuf/message.h>

#include <lua.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/core/role/RoleInfo.h"
#include "client/core/role/SetInfo.h"
#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaObject.h"
#include "engine/lua/LuaProto.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaResult.h"
#include "engine/lua/LuaState.h"

// A play method's settings cross as a table of its fields; missing fields
// take the record's defaults.
namespace engine {
// Push writes all five fields, while Pull accepts a partial table and rejects anything that is not
// a table.
template <>
struct LuaStack<poke::SetInfo> {
    static constexpr const char* kName = "SetInfo table";
    static void Push(lua_State* L, const poke::SetInfo& v) {
        lua_createtable(L, 0, 5);
        for (auto [name, value] : Fields(v)) {
            lua_pushinteger(L, value);
            lua_setfield(L, -2, name);
        }
    }
    static std::optional<poke::SetInfo> Pull(lua_State* L, int i) {
        if (lua_type(L, i) != LUA_TTABLE) return std::nullopt;
        poke::SetInfo out;
        // Made absolute, so it keeps naming the table while field values are pushed; a relative -1
        // would then name the value on top.
        const int at = lua_absindex(L, i);
        for (auto [name, slot] : Slots(out)) {
            lua_getfield(L, at, name);
            // A nil field leaves the default in place: a table holding only gameType = 5 gives
            // point -1 and zeros for the rest.
            if (!lua_isnil(L, -1)) {
                auto v = LuaStack<int32_t>::Pull(L, -1);
                // One field that does not convert rejects the whole table. The pop comes first, so
                // the stack is left as it was found.
                if (!v) {
                    lua_pop(L, 1);
                    return std::nullopt;
                }
                *slot = *v;
            }
            lua_pop(L, 1);
        }
        return out;
    }

private:
    // Fields and Slots must list the same names. A new member of SetInfo goes into both, or it
    // would cross in one direction only.
    static std::vector<std::pair<const char*, int32_t>> Fields(const poke::SetInfo& v) {
        return {{"gameType", v.gameType}, {"point", v.point}, {"allowJoker", v.allowJoker},
                {"knockAndGin", v.knockAndGin}, {"settleCondition", v.settleCondition}};
    }
    // The pointers lead into v, so the list is usable only while v lives; Pull writes through them
    // into its local record.
    static std::vector<std::pair<const char*, int32_t*>> Slots(poke::SetInfo& v) {
        return {{"gameType", &v.gameType}, {"point", &v.point}, {"allowJoker", &v.allowJoker},
                {"knockAndGin", &v.knockAndGin}, {"settleCondition", &v.settleCondition}};
    }
};
}  // namespace engine

namespace poke {
namespace {

using engine::LuaResult;
using MessagePtr = std::shared_ptr<google::protobuf::Message>;

// No reply stays none, which a script can tell apart from a reply with empty fields. Otherwise the
// script gets a new message that it shares with nobody else here.
template <class M>
std::optional<MessagePtr> Copy(const std::optional<M>& held) {
    if (!held) return std::nullopt;
    return MessagePtr(std::make_shared<M>(*held));
}

// A reply given by a script: a message of the reply's own type.
template <class M>
LuaResult<M> Reply(const MessagePtr& value, const char* what) {
    // Compares the descriptors themselves, so a message of another type with similar fields is
    // refused. The error names the caller and the expected type.
    if (!value || value->GetDescriptor() != M::descriptor())
        return engine::LuaError{std::string(what) + ": " + M::descriptor()->full_name() + " expected", {}};
    M out;
    out.CopyFrom(*value);
    return out;
}

// Tells whether a handle kept by a script still belongs to the current instance. A record made
// anew has another generation, so an old handle no longer matches; generation 0 counts as dead.
bool RecordAlive(uint64_t generation) {
    return generation != 0 && RoleInfo::InstanceGeneration() == generation;
}

void DeclareRecord() {
    engine::LuaClass<RoleInfo>("poke.RoleInfo")
        .Method("SetLoginAccount",
                [](RoleInfo& r, MessagePtr m) -> LuaResult<void> {
                    // A wrong message returns its error here, before the stored reply changes.
                    auto reply = Reply<account::LoginRsp>(m, "SetLoginAccount");
                    if (!reply) return reply.error();
                    r.SetLoginAccount(*reply);
                    return {};
                })
        .Method("SetLoginRsp",
                [](RoleInfo& r, MessagePtr m) -> LuaResult<void> {
                    auto reply = Reply<role::LoginRsp>(m, "SetLoginRsp");
                    if (!reply) return reply.error();
                    r.SetLoginRsp(*reply);
                    return {};
                })
        .Method("isSelfId", [](RoleInfo& r, std::string id) { return r.isSelfId(id); })
        .Method("SetSetInfoList",
                [](RoleInfo& r, std::optional<std::vector<SetInfo>> list) { r.SetSetInfoList(std::move(list)); })
        .Method("GetSetInfoList", [](RoleInfo& r) { return r.GetSetInfoList(); })
        .Method("SetSetInfoItem", [](RoleInfo& r, SetInfo info) { r.SetSetInfoItem(info); })
        .Method("GetSetInfo", [](RoleInfo& r, int type) { return r.GetSetInfo(type); })
        .Method("GetPlayMehodPointIndex", [](RoleInfo& r, int type) { return r.GetPlayMehodPointIndex(type); })
        .Property("mSelfId", [](RoleInfo& r) { return r.mSelfId(); })
        // Copies: a script that keeps one does not change the record.
        .Property(
            "mAccountRsp", [](RoleInfo& r) { return Copy(r.mAccountRsp); },
            [](RoleInfo& r, std::optional<MessagePtr> m) -> LuaResult<void> {
                // Assigning nil, or an empty message pointer, clears the stored reply.
                if (!m || !*m) {
                    r.mAccountRsp.reset();
                    return {};
                }
                auto reply = Reply<account::LoginRsp>(*m, "mAccountRsp");
                if (!reply) return reply.error();
                r.mAccountRsp = std::move(*reply);
                return {};
            })
        .Property(
            "mLoginRsp", [](RoleInfo& r) { return Copy(r.mLoginRsp); },
            [](RoleInfo& r, std::optional<MessagePtr> m) -> LuaResult<void> {
                if (!m || !*m) {
                    // From here on mSelfId reads as empty until another role login reply is
                    // stored.
                    r.mLoginRsp.reset();
                    return {};
                }
                // The property replaces the field alone; the SetLoginRsp method also passes the
                // role id on to the log writer.
                auto reply = Reply<role::LoginRsp>(*m, "mLoginRsp");
                if (!reply) return reply.error();
                r.mLoginRsp = std::move(*reply);
                return {};
            });
}

}  // namespace

void RoleInfo::OpenLuaLibrary(engine::LuaState& state) {
    // A static initialiser runs once, so the class is declared a single time however many Lua
    // states open the library.
    static const bool declared = (DeclareRecord(), true);
    (void)declared;
    engine::LuaRef lib = state.Library("RoleInfo");
    state.SetFunction(lib, "Instance", [] {
        RoleInfo& r = RoleInfo::Instance();
        // The generation travels beside the raw pointer, which gives RecordAlive something to
        // compare once the instance has been replaced.
        return engine::LuaBound<RoleInfo>{&r, {}, RoleInfo::InstanceGeneration(), &RecordAlive};
    });
}

}  // namespace poke
