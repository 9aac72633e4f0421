#include <lua.hpp>
#include <memory>
#include <string>
#include <utility>

#include "client/localserver/rummy500/LocalServerFinal.h"
#include "client/localserver/rummy500/Rummy500LocalServer.h"
#include "client/localserver/rummy500/Rummy500ServerWeb.h"
#include "client/net/IWebConfig.h"
#include "client/net/IWebFuction.h"
#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaKeepAlive.h"
#include "engine/lua/LuaObject.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaState.h"

namespace poke {

namespace {

// The owner of a test-table connection a script made with a table: its
// OnConnectSuc runs when the connection reports itself open.
class ScriptTableConfig : public IWebConfig {
public:
    explicit ScriptTableConfig(engine::LuaRef owner) : mOwner(std::move(owner)) {}
    bool OnReConnect() override { return false; }
    eMsgId GetS2CHeart() override { return eMsgId::None; }
    std::string GetHost() override { return {}; }
    void OnConnectSuc() override { (void)mOwner.CallMethod<void>("OnConnectSuc"); }
    std::string GetWebUniqueName() override { return "script test table"; }
    void TryTimeOutCallBack() override {}

private:
    engine::LuaRef mOwner;
};

// The adapter that owns its script owner.
class ScriptRummy500ServerWeb : public Rummy500ServerWeb {
public:
    explicit ScriptRummy500ServerWeb(std::unique_ptr<ScriptTableConfig> owner)
        : Rummy500ServerWeb(owner.get()), mOwner(std::move(owner)) {}

private:
    std::unique_ptr<ScriptTableConfig> mOwner;
};

}  // namespace

void Rummy500ServerWeb::OpenLuaLibrary(engine::LuaState& state) {
    // A connection's owner as patches hand it over; nothing of it is callable.
    static const bool declared = (engine::LuaClass<IWebConfig>("poke.IWebConfig"), true);
    (void)declared;
    engine::LuaRef lib = state.Library("Rummy500ServerWeb");
    // An owner handed over as an object must outlive the connection; a table
    // owner lives with it.
    lib.Set("New", state.MakeCallbackFunction([](lua_State* L) -> engine::LuaCallbackResult {
        std::shared_ptr<IWebFuction> web;
        if (lua_type(L, 1) == LUA_TTABLE) {
            web = std::make_shared<ScriptRummy500ServerWeb>(
                std::make_unique<ScriptTableConfig>(engine::LuaRef::At(L, 1)));
        } else {
            auto owner = engine::LuaStack<IWebConfig*>::Pull(L, 1);
            if (!owner || *owner == nullptr)
                return engine::TextError{"New: an owner (IWebConfig or table) expected"};
            web = std::make_shared<Rummy500ServerWeb>(*owner);
        }
        engine::LuaPush(L, web);
        engine::LuaKeepAlive(L, -1, web);
        return 1;
    }));
}

void OpenLocalServerRummy500Lua(engine::LuaState& state) {
    Rummy500ServerWeb::OpenLuaLibrary(state);
    testServer::LocalServerFinal::OpenLuaLibrary(state);
    Rummy500LocalServer::OpenLuaLibrary(state);
}

}  // namespace poke
