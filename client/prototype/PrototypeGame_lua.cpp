/*
 * Publishes the offline table to Lua as the library "GameCenter": entity ids as constants, and
 * functions that start, stop, message and inspect the game. Apart from Begin, Release and SendMsg,
 * the functions read state and check HasInstance first, so a script may call them with no game
 * running and gets a neutral answer such as false, an empty list or zero.
 */
#include <cstdint>
#include <optional>
#include <vector>

#include "client/core/GameCenter.h"
#include "client/core/MsgMgr.h"
#include "client/prototype/PrototypeGame.h"
#include "client/prototype/ProtoTypes.h"
#include "client/prototype/Seats.h"
#include "client/prototype/ServerSimu.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaResult.h"
#include "engine/lua/LuaState.h"

namespace poke {

void PrototypeGame::OpenLuaLibrary(engine::LuaState& state) {
    engine::LuaRef lib = state.Library("GameCenter");
    lib.Set("UI", GameEntity::UI);
    lib.Set("SERVER", GameEntity::SERVER);
    lib.Set("SELFPLAYER", GameEntity::SELFPLAYER);
    lib.Set("OTHERPLAYER", GameEntity::OTHERPLAYER);
    lib.Set("TABLE", GameEntity::TABLE);
    lib.Set("CENTER", GameEntity::CENTER);
    state.SetFunction(lib, "Begin", [] { GameCenter::Instance().Begin(); });
    state.SetFunction(lib, "Release", [] { GameCenter::Release(); });
    state.SetFunction(lib, "Count", [] {
        return GameCenter::HasInstance() ? static_cast<int64_t>(GameCenter::Instance().Count()) : 0;
    });
    state.SetFunction(lib, "HasEntity", [](int32_t id) {
        return GameCenter::HasInstance() && GameCenter::Instance().GetEntity(id) != nullptr;
    });
    // Scripts send what the table's messages carry: nothing, a card value or a pick's source.
    state.SetFunction(lib, "SendMsg",
                      [](int32_t sender, int32_t receiver, int32_t msg, engine::LuaRef extra) -> engine::LuaResult<void> {
                          // eRemoveCard serves as the upper bound, so a message numbered after it
                          // is refused here until the bound is moved.
                          if (msg < 0 || msg > static_cast<int32_t>(eMsg::eRemoveCard))
                              return engine::LuaError{"SendMsg: not a message of the offline table", {}};
                          // The type stored matters as much as the value: receivers use
                          // std::any_cast, which matches exact types. Player and Table look for
                          // int32_t, so a Lua integer left as int64_t would be ignored as if no
                          // card had come. When no extra is given, the payload stays empty.
                          std::any payload;
                          if (auto b = extra.As<bool>())
                              payload = *b;
                          else if (auto v = extra.As<int64_t>())
                              payload = static_cast<int32_t>(*v);
                          else if (extra.IsValid())
                              return engine::LuaError{"SendMsg: the extra is a card value or a boolean", {}};
                          MsgMgr::Instance().SendMsg(sender, receiver, static_cast<eMsg>(msg), payload);
                          return {};
                      });
    state.SetFunction(lib, "OwnHand", [] {
        auto player = GameCenter::HasInstance() ? GameCenter::Instance().GetEntity<Player>(GameEntity::SELFPLAYER)
                                                : nullptr;
        // A copy of the values in display order, which changes with each sort, not the order in
        // which the cards were received.
        return player ? ValuesOf(player->mPlayerHandSortPoke) : std::vector<int32_t>{};
    });
    state.SetFunction(lib, "OtherHand", [] {
        auto other = GameCenter::HasInstance()
                         ? GameCenter::Instance().GetEntity<OtherPlayerL>(GameEntity::OTHERPLAYER)
                         : nullptr;
        return other ? ValuesOf(other->mHandCard) : std::vector<int32_t>{};
    });
    state.SetFunction(lib, "StockCount", [] {
        auto server = GameCenter::HasInstance() ? GameCenter::Instance().GetEntity<ServerSimu>(GameEntity::SERVER)
                                                : nullptr;
        // -1 means there is no server, which keeps it apart from 0, an empty stock.
        return server ? static_cast<int64_t>(server->mPokes.size()) : int64_t{-1};
    });
    state.SetFunction(lib, "PileTurn", [] {
        auto table = GameCenter::HasInstance() ? GameCenter::Instance().GetEntity<Table>(GameEntity::TABLE) : nullptr;
        // Holds SELFPLAYER or OTHERPLAYER once a turn message has reached the table; 0 stands for
        // no table, or a table that has been disposed.
        return table ? table->mTurn : 0;
    });
}

}  // namespace poke
