#pragma once

// The 10-card gin table as the table benches enter it in the booted client:
// the real controller with its stage machine, the table view with the gin
// creator's models, a connection that swallows every request, frames built
// once and handed to the network manager.

#include <google/protobuf/message.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bench/common/client/BenchWire.h"
#include "client/core/GlobalData.h"
#include "client/core/role/RoleInfo.h"
#include "client/gin10/Gin10Entry.h"
#include "client/gin10/Gin10Rummy.h"
#include "client/gin13/Gin13Rummy.h"
#include "client/lobby/GameEntryBase.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/net/IWebFuction.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/S2CMsgData.h"
#include "client/table/StageMgrBase.h"
#include "client/table/game_view.h"
#include "client/ui/UIManager.h"
#include "engine/time/Engine.h"
#include "game.pb.h"
#include "role.pb.h"

namespace poke::bench_gin {

inline constexpr double kFrame = 1.0 / 30;
inline constexpr const char* kOwnId = "gin-me";
inline constexpr const char* kRivalId = "gin-riv";

using ::bench::Frame;
using ::bench::SwallowWeb;

inline game::GamePlayer Player(const std::string& id, int32_t pos) {
    game::GamePlayer p;
    p.mutable_info()->set_roleid(id);
    p.mutable_info()->set_gold(50000);
    p.mutable_info()->mutable_headinfo()->set_name(id);
    p.mutable_info()->mutable_headinfo()->set_icon(0);
    p.mutable_info()->mutable_headinfo()->set_avator("");
    p.set_pos(pos);
    return p;
}

inline game::EnterGameRsp EnterReply(bool reconnect) {
    game::EnterGameRsp reply;
    *reply.add_players() = Player(kOwnId, 0);
    *reply.add_players() = Player(kRivalId, 1);
    if (reconnect) reply.set_reconnect(true);
    return reply;
}

inline void Step(int frames) {
    for (int i = 0; i < frames; ++i) engine::Engine::Instance().Step(kFrame);
}

inline int32_t StageOf(const std::shared_ptr<IGameStageMgr>& stages) {
    IGameStage* stage = stages ? stages->GetCurrentStage() : nullptr;
    return stage ? stage->stageName() : -1;
}

// Logged in as kOwnId, the gin match stored and chosen, the table's
// connection swallowing; the 13-card controller a bench before may have
// left goes, so that its handlers do not take the gin frames.
inline void PrepareGin() {
    if (Gin13Rummy::HasInstance()) Gin13Rummy::StaticRelease();
    UIManager::Instance().CloseView(game_view::kViewName);
    Step(1);
    role::LoginRsp login;
    login.mutable_playeinfo()->set_roleid(kOwnId);
    login.mutable_playeinfo()->set_gold(50000);
    RoleInfo::Instance().SetLoginRsp(login);
    role::GinMatchRsp match;
    match.set_gameid(55001);
    match.mutable_game_detail()->set_game_type(3);
    match.mutable_game_detail()->set_point2glod(1);
    match.mutable_game_detail()->set_score(100);
    match.mutable_game_detail()->set_knock_gin(false);
    GinEntryUtil::mGinMatchInfo() = match;
    GameLobby::Instance().mCurChooseGameType = Play_Gin;
    Gin10Rummy::Hooks hooks = Gin10Rummy::GetHooks();
    hooks.connection = [](Gin10Rummy&) { return std::make_shared<SwallowWeb>(); };
    Gin10Rummy::SetHooks(std::move(hooks));
}

// The gin table closed and its controller released while the engine still
// runs: a view left open to the process's exit would be destroyed after the
// tween manager its animations stop through.
inline void LeaveGin() {
    UIManager::Instance().CloseView(game_view::kViewName);
    if (Gin10Rummy::HasInstance()) Gin10Rummy::StaticRelease();
    Step(1);
}

// The controller entered afresh with the app's stage machine and gin
// creator, as the gin entry hands them out; the table view composes with
// that creator. Returns the stage machine.
inline std::shared_ptr<IGameStageMgr> EnterGin() {
    if (Gin10Rummy::HasInstance()) Gin10Rummy::StaticRelease();
    const Gin10TableMakers makers = Gin10Entry::GetMakers();
    auto config = std::make_shared<enter::EnterGameConfigData>();
    config->mGameStage = makers.stage ? makers.stage() : nullptr;
    config->mGameCreator = makers.creator ? makers.creator() : nullptr;
    GlobalData::Instance().SetData(config);
    game_view::Hooks view;
    view.creator = [config] { return config->mGameCreator; };
    view.isGin = [] { return true; };
    game_view::SetHooks(std::move(view));
    Gin10Rummy& game = Gin10Rummy::Instance();
    game.EnterGame();
    game.OnConnectSuc();
    return config->mGameStage;
}

}  // namespace poke::bench_gin
