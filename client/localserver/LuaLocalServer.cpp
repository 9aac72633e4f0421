/*
 * Runs a server written in Lua behind the connection interface. Init looks the server up by name,
 * hands it a Lua view of this connection and starts the tick; from then on SendMsg passes ids in
 * and the tick calls FrameLogic. AsyClose and the destructor both stop the tick and the delayed
 * call, but only AsyClose calls the server's Close.
 */
#include "client/localserver/LuaLocalServer.h"

#include <utility>

#include "client/content/lua/LuaAccessors.h"
#include "client/content/lua/XLuaMgr.h"
#include "client/core/CustomDebug.h"
#include "client/core/role/RoleInfo.h"
#include "client/net/protocol/MsgIdTable.h"
#include "engine/lua/LuaObject.h"

namespace poke {

namespace {

std::string NameOf(eMsgId id) {
    std::string_view name = MsgIdTable::Name(static_cast<int>(id));
    return name.empty() ? std::to_string(static_cast<int>(id)) : std::string(name);
}

}  // namespace

LuaLocalServer::~LuaLocalServer() {
    mFrameTween.Stop();
    if (mTween != 0) engine::Tweens::Kill(mTween);
}

Result<void> LuaLocalServer::Init(const std::string& luaServer) {
    ENGINE_SLOT(LuaLocalServer, Init, luaServer);
    const std::string what = "failed to bind the Lua server \"" + luaServer + "\": ";
    std::shared_ptr<IGetServerLua> servers = XLuaMgr::HasInstance() ? XLuaMgr::Instance().local_server_lua() : nullptr;
    if (!servers) return TextError{what + "there is no local_server_lua table"};
    std::shared_ptr<INotifyServerLua> server;
    try {
        server = servers->GetLuaServer(luaServer);
    } catch (const LuaTableError& e) {
        return TextError{what + e.what()};
    }
    if (!server) return TextError{what + "local_server_lua has no server of that name"};

    // The server talks back through this connection, as a bridged object
    // that reads as destroyed once the connection is gone.
    engine::LuaState& state = XLuaMgr::Instance().mEnv();
    lua_State* L = state.Raw();
    if (L == nullptr) return TextError{what + "the Lua state is closed"};
    // shared_from_this needs a shared_ptr that already owns the connection, so Init cannot be
    // called from a constructor or on a stack object.
    engine::LuaPush(L, shared_from_this());
    engine::LuaRef outer = engine::LuaRef::PopFrom(L);
    if (!outer.IsValid()) return TextError{what + "the connection cannot be handed to Lua"};
    if (!server->Init(outer)) return TextError{what + "its Init failed"};

    // Set only after the steps that can return an error, so such a failure leaves an earlier
    // server and its tick in place. While the new server's own Init runs, SendMsg does not reach
    // it yet.
    mLuaServer = std::move(server);
    mFrameTween.Stop();
    // A strong capture would keep the connection alive for as long as it ticks; the lock holds it
    // only for the length of one tick.
    std::weak_ptr<LuaLocalServer> self = weak_from_this();
    mFrameTween.Start(kTickSeconds, [self] {
        auto me = self.lock();
        if (me && me->mLuaServer) (void)me->mLuaServer->FrameLogic();
    });
    return {};
}

void LuaLocalServer::SendMsg(eMsgId ms, const google::protobuf::Message* ob) {
    ENGINE_SLOT_OVERRIDE(LuaLocalServer, poke::LocalServerWeb, SendMsg, ms, ob);
    CustomDebug::Log("send msg:ms" + NameOf(ms) + "==================");
    if (!mLuaServer) {
        CustomDebug::LogError("failed to send " + NameOf(ms) + " to the Lua server: none is bound");
        return;
    }
    // A failure is logged where Lua reports it; the message is dropped.
    (void)mLuaServer->Client2Server(RoleInfo::Instance().mSelfId(), static_cast<int>(ms));
}

void LuaLocalServer::AsyClose() {
    ENGINE_SLOT_OVERRIDE(LuaLocalServer, poke::LocalServerWeb, AsyClose);
    LocalServerWeb::AsyClose();
    // Close runs before the kill, so a delayed call it schedules is cancelled too.
    if (mLuaServer) (void)mLuaServer->Close();
    if (mTween != 0) engine::Tweens::Kill(mTween);
    mTween = 0;
    mFrameTween.Stop();
}

void LuaLocalServer::GetDelayCall(int32_t id, float time, engine::LuaRef ac) {
    ENGINE_SLOT(LuaLocalServer, GetDelayCall, id, time, ac);
    // mTween keeps its id after the call has run, so this may name a finished tween. With ac(1)
    // due in 5 s and ac(2) requested 2 s later for 1 s, only ac(2) runs, 3 s after the first
    // request.
    if (mTween != 0) engine::Tweens::Kill(mTween);
    auto action = std::make_shared<engine::LuaRef>(std::move(ac));
    mTween = engine::Tweens::DelayedCall(time, [action, id] {
        // An error of the action is logged where Lua reports it.
        (void)action->Call<void>(id);
    });
}

}  // namespace poke
