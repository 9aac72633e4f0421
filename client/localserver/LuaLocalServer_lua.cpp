/*
 * Exposes the tutorial connection and the fake server's sending functions to scripts. The class
 * methods turn script arguments into calls on LuaLocalServer, while the FakeServerUtil functions
 * build a frame, send one, or do both at once. The two that build share BuildArgs, which checks
 * the message and id first, so a bad argument comes back as an error with nothing built or sent.
 */
#include <google/protobuf/message.h>

#include <lua.hpp>
#include <memory>
#include <optional>
#include <string>

#include "client/localserver/FakeServerUtil.h"
#include "client/localserver/LuaLocalServer.h"
#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaKeepAlive.h"
#include "engine/lua/LuaObject.h"
#include "engine/lua/LuaProto.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaState.h"

namespace poke {

namespace {

void DeclareBridge() {
    engine::LuaClass<LuaLocalServer>("poke.LuaLocalServer")
        .Method("GetDelayCall",
                [](LuaLocalServer& web, int32_t id, float time, engine::LuaRef ac) -> engine::LuaResult<void> {
                    // Refused before the C++ call, so a bad argument leaves the pending delayed
                    // call running.
                    if (!ac.IsFunction()) return engine::LuaError{"GetDelayCall: a function expected", {}};
                    web.GetDelayCall(id, time, std::move(ac));
                    return {};
                })
        .Method("SendMsg", [](LuaLocalServer& web, uint16_t ms) { web.SendMsg(static_cast<eMsgId>(ms), nullptr); })
        .Method("AsyClose", [](LuaLocalServer& web) { web.AsyClose(); })
        .Method("Init", [](LuaLocalServer& web, std::string name) -> engine::LuaResult<void> {
            auto r = web.Init(name);
            if (!r) return engine::LuaError{r.error().message, {}};
            return {};
        });
}

// (message or nil, id): the message a script made with proto.new, or none.
std::optional<std::shared_ptr<google::protobuf::Message>> BodyArg(lua_State* L, int index) {
    // Two kinds of empty are kept apart: nil or a missing argument gives a set optional holding a
    // null message, which is allowed, while a value that is no message gives nullopt, which
    // BuildArgs reports.
    if (lua_isnoneornil(L, index)) return std::shared_ptr<google::protobuf::Message>();
    auto m = engine::LuaProto::Get(L, index);
    if (!m) return std::nullopt;
    return m;
}

// Returns 0 on success; body and ms are written only after all checks have passed.
engine::LuaCallbackResult BuildArgs(lua_State* L, const char* name, std::shared_ptr<google::protobuf::Message>& body,
                                    eMsgId& ms) {
    auto b = BodyArg(L, 1);
    if (!b) return engine::TextError{std::string(name) + ": a message or nil expected as #1"};
    if (!lua_isinteger(L, 2)) return engine::TextError{std::string(name) + ": a message id expected as #2"};
    const lua_Integer id = lua_tointeger(L, 2);
    // Checked on the full Lua integer before the cast: 65535 passes, while 65536 and -1 are
    // refused.
    if (id < 0 || id > 0xFFFF) return engine::TextError{std::string(name) + ": message id out of range"};
    body = std::move(*b);
    ms = static_cast<eMsgId>(id);
    return 0;
}

}  // namespace

void LuaLocalServer::OpenLuaLibrary(engine::LuaState& state) {
    // A static initialiser runs once, so the class is declared on the first call only, while the
    // library functions below are set on each call.
    static const bool declared = (DeclareBridge(), true);
    (void)declared;
    engine::LuaRef lib = state.Library("FakeServerUtil");
    lib.Set("BuildServerData", state.MakeCallbackFunction([](lua_State* L) -> engine::LuaCallbackResult {
        std::shared_ptr<google::protobuf::Message> body;
        eMsgId ms{};
        if (auto r = BuildArgs(L, "BuildServerData", body, ms); !r) return r;
        auto frame = std::make_shared<S2CMsgData>(FakeServerUtil::BuildServerData(body.get(), ms));
        engine::LuaPush(L, frame);
        // Index -1 is the frame just pushed, so this has to follow the push directly.
        engine::LuaKeepAlive(L, -1, frame);
        return 1;
    }));
    lib.Set("SendServerData", state.MakeCallbackFunction([](lua_State* L) -> engine::LuaCallbackResult {
        auto frame = engine::LuaStack<S2CMsgData*>::Pull(L, 1);
        // The first test covers a value that is no frame, the second a null frame pointer; both
        // come before the double dereference.
        if (!frame || *frame == nullptr) return engine::TextError{"SendServerData: a server frame expected"};
        FakeServerUtil::SendServerData(**frame);
        return 0;
    }));
    lib.Set("BuildAndSendServerData", state.MakeCallbackFunction([](lua_State* L) -> engine::LuaCallbackResult {
        std::shared_ptr<google::protobuf::Message> body;
        eMsgId ms{};
        if (auto r = BuildArgs(L, "BuildAndSendServerData", body, ms); !r) return r;
        FakeServerUtil::BuildAndSendServerData(body.get(), ms);
        return 0;
    }));
}

}  // namespace poke
