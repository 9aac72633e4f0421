/*
 * Keeps the order of turns and the time limit on each. BeginTurn announces the seat in nowPos and
 * starts the countdown; NextTurn closes that turn, moves on one seat and does the same. If the
 * countdown runs out, DoTurn has AllMsgHandle finish the turn before moving on. The one tween id
 * in mTween_ stands for the running countdown, with 0 meaning none. Once mRoundOver_ is set,
 * BeginTurn and NextTurn do nothing.
 */
#include "client/localserver/rummy500/ServerTurn.h"

#include "client/core/CustomDebug.h"
#include "client/localserver/rummy500/AllMsgHandle.h"
#include "client/localserver/rummy500/LocalServerData.h"
#include "client/localserver/rummy500/ServerSendMsg.h"
#include "client/localserver/rummy500/TestServerTypes.h"
#include "engine/patch/PatchSlot.h"
#include "engine/tween/Tweens.h"
#include "game.pb.h"

namespace poke::testServer {

ServerTurn::~ServerTurn() {
    if (mTween_ != 0) engine::Tweens::Kill(mTween_);
}

void ServerTurn::ReleaseIns() {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    // The countdown is stopped before the base class releases the instance, so none is left
    // running for it.
    StopTimeOut();
    Singleton<ServerTurn>::ReleaseIns();
}

void ServerTurn::BeginTurn() {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    if (mRoundOver_) return;
    SendTurnData();
    StartTimeOut();
}

void ServerTurn::NextTurn() {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    if (mRoundOver_) return;
    StopTimeOut();
    // Must come before nowPos moves: it clears the pick flag of the seat whose turn is ending, so
    // that seat can draw again on its next turn.
    ResetPlayerState(nowPos);
    const int32_t seats = static_cast<int32_t>(LocalServerData::Instance().mPlayerInfos.size());
    // Wraps around the table: with 2 seats, 0 goes to 1 and 1 back to 0. An empty table stays at
    // 0, which also avoids a division by zero.
    nowPos = seats > 0 ? (nowPos + 1) % seats : 0;
    SendTurnData();
    StartTimeOut();
}

void ServerTurn::SendTurnData() {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    game::TurnPersianRummy turn;
    turn.set_id(LocalServerData::Instance().GetPlayerIdByPos(nowPos));
    turn.set_turn(kTurnSeconds);
    ServerSendMsg::Instance().SendMsg2All(eMsgId::CMD_S2C_GAME_PERSIANRUMMY_TURN, turn);
}

void ServerTurn::ResetPlayerState(int32_t pos) {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    LocalServerData& data = LocalServerData::Instance();
    if (GamePlayerInfo* player = data.Info(data.GetPlayerIdByPos(pos))) player->isPickCard = false;
}

void ServerTurn::DoTurn() {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    // The tween that called this has fired, so its id is forgotten first; HasTimeOut and
    // StopTimeOut then no longer refer to it.
    mTween_ = 0;
    LocalServerData& data = LocalServerData::Instance();
    GamePlayerInfo* player = data.Info(data.GetPlayerIdByPos(nowPos));
    if (player == nullptr) {
        CustomDebug::LogError("failed to end the turn of seat " + std::to_string(nowPos) +
                              ": nobody sits there");
        NextTurn();
        return;
    }
    AllMsgHandle::Instance().ForceThrowCard(*player);
    // Finishing the turn can stop the round, and then no further seat may be announced.
    if (mRoundOver_) return;
    NextTurn();
}

// Only the first call takes effect, so the log holds the first reason. No method here clears the
// flag again; play resumes only with a new instance.
void ServerTurn::StopRound(const std::string& why) {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    if (mRoundOver_) return;
    StopTimeOut();
    mRoundOver_ = true;
    CustomDebug::LogWarning("the test round cannot go on: " + why + "; the test table has no round end");
}

bool ServerTurn::IsRoundOver() const {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    return mRoundOver_;
}

bool ServerTurn::HasTimeOut() const {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    return mTween_ != 0 && engine::Tweens::IsActive(mTween_);
}

void ServerTurn::StopTimeOut() {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    if (mTween_ != 0) engine::Tweens::Kill(mTween_);
    mTween_ = 0;
}

void ServerTurn::StartTimeOut() {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    // Stopping any earlier countdown first keeps at most one running, so a turn cannot be timed
    // out twice.
    StopTimeOut();
    // The callback keeps the generation instead of a pointer. Without the comparison, Instance()
    // could act on a newer clock than the one that set the time-out.
    const uint64_t generation = InstanceGeneration();
    mTween_ = engine::Tweens::DelayedCall(kTurnSeconds, [generation] {
        // A released clock's time-out belongs to a table that is gone.
        if (InstanceGeneration() != generation) return;
        Instance().DoTurn();
    });
}

}  // namespace poke::testServer
