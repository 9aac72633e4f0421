#include <lua.hpp>
#include <memory>
#include <string>
#include <utility>

#include "client/net/IWebConfig.h"
#include "client/net/IWebFuction.h"
#include "client/redblack/localserver/RedBlackServerWeb.h"
#include "client/redblack/rbWeb.h"
#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaKeepAlive.h"
#include "engine/lua/LuaObject.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaState.h"

namespace poke {

namespace {

// The owner of a demo connection a script made with a table: its
// OnConnectSuc runs when the connection reports itself open.
class ScriptDemoConfig : public IWebConfig {
public:
    explicit ScriptDemoConfig(engine::LuaRef owner) : mOwner(std::move(owner)) {}
    bool OnReConnect() override { return false; }
    eMsgId GetS2CHeart() override { return eMsgId::None; }
    std::string GetHost() override { return {}; }
    void OnConnectSuc() override { (void)mOwner.CallMethod<void>("OnConnectSuc"); }
    std::string GetWebUniqueName() override { return "script red/black demo table"; }
    void TryTimeOutCallBack() override {}

private:
    engine::LuaRef mOwner;
};

// The adapter that owns its script owner.
class ScriptRedBlackServerWeb : public RedBlackServerWeb {
public:
    explicit ScriptRedBlackServerWeb(std::unique_ptr<ScriptDemoConfig> owner)
        : RedBlackServerWeb(owner.get()), mOwner(std::move(owner)) {}

private:
    std::unique_ptr<ScriptDemoConfig> mOwner;
};

}  // namespace

void RedBlackServerWeb::OpenLuaLibrary(engine::LuaState& state) {
    // A connection's owner as patches hand it over; nothing of it is callable.
    static const bool declared = (engine::LuaClass<IWebConfig>("poke.IWebConfig"), true);
    (void)declared;
    engine::LuaRef lib = state.Library("RedBlackServerWeb");
    // An owner handed over as an object must outlive the connection; a table
    // owner lives with it.
    lib.Set("New", state.MakeCallbackFunction([](lua_State* L) -> engine::LuaCallbackResult {
        std::shared_ptr<IWebFuction> web;
        if (lua_type(L, 1) == LUA_TTABLE) {
            auto owner = std::make_unique<ScriptDemoConfig>(engine::LuaRef::At(L, 1));
            web = std::make_shared<ScriptRedBlackServerWeb>(std::move(owner));
        } else {
            auto owner = engine::LuaStack<IWebConfig*>::Pull(L, 1);
            if (!owner || *owner == nullptr)
                return engine::TextError{"New: an owner (IWebConfig or table) expected"};
            web = std::make_shared<RedBlackServerWeb>(*owner);
        }
        engine::LuaPush(L, web);
        engine::LuaKeepAlive(L, -1, web);
        return 1;
    }));
    // The connections made after the call; the current one stays as it is.
    state.SetFunction(lib, "UseForTable", [](bool on) {
        rbWeb::SetConnectionMaker(on ? &RedBlackServerWeb::Make : rbWeb::ConnectionMaker{});
    });
}

void OpenRedBlackLocalServerLua(engine::LuaState& state) { RedBlackServerWeb::OpenLuaLibrary(state); }

}  // namespace poke
