#include <lua.hpp>
#include <memory>
#include <string>
#include <utility>

#include "client/localserver/LocalServer.h"
#include "client/localserver/LocalServerChangeData.h"
#include "client/localserver/LocalServerLua.h"
#include "client/localserver/LocalServerUtil.h"
#include "client/localserver/LocalServerWeb.h"
#include "client/localserver/LuaLocalServer.h"
#include "client/net/IWebConfig.h"
#include "client/net/IWebFuction.h"
#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaKeepAlive.h"
#include "engine/lua/LuaObject.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaResult.h"
#include "engine/lua/LuaState.h"

namespace poke {

namespace {

// The owner of a connection a script made: a table whose OnConnectSuc runs
// when the connection reports itself open. The rest of an owner's calls
// never come from a substitute connection.
class ScriptWebConfig : public IWebConfig {
public:
    explicit ScriptWebConfig(engine::LuaRef owner) : mOwner(std::move(owner)) {}
    bool OnReConnect() override { return false; }
    eMsgId GetS2CHeart() override { return eMsgId::None; }
    std::string GetHost() override { return {}; }
    void OnConnectSuc() override { (void)mOwner.CallMethod<void>("OnConnectSuc"); }
    std::string GetWebUniqueName() override { return "script local server"; }
    void TryTimeOutCallBack() override {}

private:
    engine::LuaRef mOwner;
};

// A plain substitute connection that owns its script owner.
class ScriptLocalServerWeb : public LocalServerWeb {
public:
    explicit ScriptLocalServerWeb(std::unique_ptr<ScriptWebConfig> owner)
        : LocalServerWeb(owner.get()), mOwner(std::move(owner)) {}

private:
    std::unique_ptr<ScriptWebConfig> mOwner;
};

bool ServerAlive(uint64_t generation) {
    return generation != 0 && LocalServer::InstanceGeneration() == generation;
}

void DeclareServer() {
    engine::LuaClass<LocalServer>("poke.LocalServer")
        .Method("BeginGuid", [](LocalServer& s, int type, std::string path) { return s.BeginGuid(type, path); })
        .Method("ClientSend", [](LocalServer& s, uint16_t ms) { s.ClientSend(static_cast<eMsgId>(ms)); })
        .Method("Init", [](LocalServer& s) { s.Init(); })
        .Method("IsPlaying", [](LocalServer& s) { return s.IsPlaying(); })
        .Property("mClientCurrentSend", [](LocalServer& s) { return static_cast<int>(s.mClientCurrentSend()); });
}

}  // namespace

void LocalServer::OpenLuaLibrary(engine::LuaState& state) {
    static const bool declared = (DeclareServer(), true);
    (void)declared;
    engine::LuaRef lib = state.Library("LocalServer");
    state.SetFunction(lib, "Instance", [] {
        LocalServer& s = LocalServer::Instance();
        return engine::LuaBound<LocalServer>{&s, {}, LocalServer::InstanceGeneration(), &ServerAlive};
    });
    // The connection belongs to the script: it lives while the script holds
    // it (or the network manager keeps it as the game connection).
    lib.Set("NewWeb", state.MakeCallbackFunction([](lua_State* L) -> engine::LuaCallbackResult {
        if (lua_type(L, 1) != LUA_TTABLE) return engine::TextError{"NewWeb: an owner table expected"};
        auto owner = std::make_unique<ScriptWebConfig>(engine::LuaRef::At(L, 1));
        std::shared_ptr<IWebFuction> web = std::make_shared<ScriptLocalServerWeb>(std::move(owner));
        engine::LuaPush(L, web);
        engine::LuaKeepAlive(L, -1, web);
        return 1;
    }));
}

void OpenLocalServerLua(engine::LuaState& state) {
    LocalServer::OpenLuaLibrary(state);
    LocalServerUtil::OpenLuaLibrary(state);
    LocalServerChangeData::OpenLuaLibrary(state);
    LuaLocalServer::OpenLuaLibrary(state);
}

}  // namespace poke
