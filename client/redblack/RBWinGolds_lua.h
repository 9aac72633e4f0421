#pragma once

namespace engine {
class LuaState;
}  // namespace engine

namespace poke {

// Scripts build the earlier red/black payout: the global table RBWinGolds with
// New(), its objects of class "poke.RBWinGolds" with BeginAni(coins, deskPos)
// (a list of engine objects and a list of {x, y, z}), GetAniTime() and EndAni().
// The client's Lua start-up opens it.
void OpenRedBlackWinGoldsLua(engine::LuaState& state);

}  // namespace poke
