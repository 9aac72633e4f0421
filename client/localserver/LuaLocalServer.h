#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "client/content/lua/INotifyServerLua.h"
#include "client/core/Result.h"
#include "client/localserver/LocalServerWeb.h"
#include "engine/lua/LuaRef.h"
#include "engine/patch/PatchSlot.h"
#include "engine/tween/TweenTimer.h"
#include "engine/tween/Tweens.h"

namespace engine {
class LuaState;
}  // namespace engine

namespace poke {

// The game connection of a tutorial: a substitute connection whose server is
// a Lua tutorial server found by name in the Lua table "local_server_lua".
// Each sent message reaches the server as (own role id, message id), never
// its body; the server gets a tick every 1/30 s and may hold one delayed
// call, and answers through FakeServerUtil. AsyClose closes the server and
// stops both timelines. Main thread only.
class LuaLocalServer : public LocalServerWeb, public std::enable_shared_from_this<LuaLocalServer> {
public:
    static constexpr double kTickSeconds = 0.033333335;

    explicit LuaLocalServer(IWebConfig* config) : LocalServerWeb(config) {
        ENGINE_SLOT_CTOR(LuaLocalServer, config);
    }
    ~LuaLocalServer() override;

    // Binds the connection to the Lua server `luaServer` and starts its tick.
    // Fails (and changes nothing) when the table has no server of that name
    // or the server's Init fails.
    Result<void> Init(const std::string& luaServer);
    void SendMsg(eMsgId ms, const google::protobuf::Message* ob) override;
    void AsyClose() override;
    // Replaces the pending delayed call: `time` seconds later `ac(id)` runs
    // (an error it raises is logged).
    void GetDelayCall(int32_t id, float time, engine::LuaRef ac);

    bool IsBound() const {
        ENGINE_SLOT(LuaLocalServer, IsBound);
        return mLuaServer != nullptr;
    }
    bool IsTicking() const {
        ENGINE_SLOT(LuaLocalServer, IsTicking);
        return mFrameTween.IsRunning();
    }
    bool HasDelayCall() const {
        ENGINE_SLOT(LuaLocalServer, HasDelayCall);
        return mTween != 0 && engine::Tweens::IsActive(mTween);
    }

    // The library for scripts: the class poke.LuaLocalServer (GetDelayCall,
    // SendMsg, AsyClose, Init) and FakeServerUtil (BuildServerData,
    // SendServerData, BuildAndSendServerData).
    static void OpenLuaLibrary(engine::LuaState& state);

private:
    std::shared_ptr<INotifyServerLua> mLuaServer;
    engine::TweenTimer mFrameTween;
    // The pending delayed call's tween id, 0 when none.
    uint64_t mTween = 0;
};

}  // namespace poke
