/*
 * Publishes the earlier payout to scripts as a class with three methods and a global table whose
 * New makes its objects. The script's lists are repacked into an RBWinGolds::Data on the way in,
 * because the animation takes its input as one std::any.
 */
#include "client/redblack/RBWinGolds_lua.h"

#include <lua.hpp>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "client/redblack/RBWinEffects.h"
#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaKeepAlive.h"
#include "engine/lua/LuaObject.h"
#include "engine/lua/LuaState.h"
#include "engine/luabind/SceneValues_lua.h"
#include "engine/scene/GameObject.h"

namespace poke {

void OpenRedBlackWinGoldsLua(engine::LuaState& state) {
    using Coins = std::vector<engine::SceneArg<engine::GameObject>>;
    // The static's initialiser runs once per process, so opening a second Lua state does not
    // declare the class again. The library table below is set on every call, since it belongs to
    // the state passed in.
    static const bool declared = [] {
        engine::LuaClass<RBWinGolds>("poke.RBWinGolds")
            .Method("BeginAni",
                    [](RBWinGolds& step, Coins coins, std::vector<glm::vec3> deskPos) {
                        RBWinGolds::Data data;
                        data.mCoins.reserve(coins.size());
                        // A chip already gone stays in its place in the list and moves nothing.
                        for (const auto& coin : coins) data.mCoins.emplace_back(coin.get());
                        data.mDeskPos = std::move(deskPos);
                        return step.BeginAni(data);
                    })
            .Method("GetAniTime", [](RBWinGolds& step) { return step.GetAniTime(); })
            .Method("EndAni", [](RBWinGolds& step) { step.EndAni(); });
        return true;
    }();
    (void)declared;
    state.Library("RBWinGolds")
        .Set("New", state.MakeCallbackFunction([](lua_State* L) -> engine::LuaCallbackResult {
            auto step = std::make_shared<RBWinGolds>();
            engine::LuaPush(L, step);
            // Index -1 is the object just pushed, so the push has to come first.
            engine::LuaKeepAlive(L, -1, step);
            return 1;
        }));
}

}  // namespace poke
