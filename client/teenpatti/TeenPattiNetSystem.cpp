/*
 * Turns the player's actions at the table into requests on the game connection. Buttons and views
 * post bus messages, HandleMsgSub picks the matching send method, and that method checks the table
 * state, fills a request and passes it to SendNetMsg. Nothing is changed locally on sending: bets,
 * packs and seen cards take effect when the server's reply reaches the handlers. RegistMsg has to
 * run before any of this works, and UnRegistMsg or the destructor undoes it.
 */
#include "client/teenpatti/TeenPattiNetSystem.h"

#include <memory>

#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/net/IWebFuction.h"
#include "client/net/NetMgr.h"
#include "client/table/gamechat_view_v1.h"
#include "client/teenpatti/TeenPattiData.h"
#include "client/ui/TipsMessage.h"
#include "common.pb.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// RegistMsg and UnRegistMsg both walk this list, so they stay in step. A message added here also
// needs a case in HandleMsgSub, or it lands in the default and does nothing.
TeenPattiNetSystem::TeenPattiNetSystem()
    : mMs_{eMsg::eTP1SeeCard, eMsg::eTP1DiscardPack,   eMsg::eTPThanCardClick, eMsg::eTP1MakeBet,
           eMsg::eQuitGame,   eMsg::eGameChat,         eMsg::eTPAffirmThanCard, eMsg::eSwitchTable} {
    ENGINE_SLOT_CTOR(TeenPattiNetSystem);
    // The chat views send through the current game connection, replay or not;
    // the hook stays installed after the table ends.
    gamechat_view_v1::mWeb = [](eMsgId id, const google::protobuf::Message& message) {
        // Asked first, so that no manager is fetched once it has been released at shutdown.
        if (NetMgr::isRelaseIns()) return;
        if (auto web = NetMgr::Instance().GetGameWeb()) web->SendMsg(id, &message);
    };
}

TeenPattiNetSystem::~TeenPattiNetSystem() {
    // The bus may already be gone at shutdown, and then only the network side is cleaned up below.
    // When UnRegistMsg does run, the next call finds no rows left and returns.
    if (mSubscribed_ && MsgMgr::HasInstance()) UnRegistMsg();
    UnRegistNetMsg();
}

void TeenPattiNetSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(TeenPattiNetSystem, SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    RegistNetMsg();
    for (eMsg ms : mMs_) MsgMgr::Instance().Regist(ms, this);
    // Lets the destructor know that there are bus subscriptions to remove.
    mSubscribed_ = true;
}

void TeenPattiNetSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(TeenPattiNetSystem, SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    UnRegistNetMsg();
    for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
    mSubscribed_ = false;
}

bool TeenPattiNetSystem::IsStopSendMsg() const {
    ENGINE_SLOT(TeenPattiNetSystem, IsStopSendMsg);
    return mStopSendMsg_;
}

// While set, SendNetMsg drops requests, so rebuilding a table sends nothing to the server. The
// chat hook installed in the constructor does not look at this flag.
void TeenPattiNetSystem::SetStopSendMsg(bool stop) {
    ENGINE_SLOT(TeenPattiNetSystem, SetStopSendMsg, stop);
    mStopSendMsg_ = stop;
}

// Returns false for every message, handled or not.
bool TeenPattiNetSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(TeenPattiNetSystem, HandleMsgSub, sender, ms, extra);
    switch (ms) {
        case eMsg::eQuitGame: {
            game::Quit quit;
            SendNetMsg(eMsgId::CMD_C2S_GAME_QUIT, &quit);
            break;
        }
        case eMsg::eTP1DiscardPack: SendDiscardPack(); break;
        case eMsg::eTP1SeeCard: SendSeeCard(); break;
        case eMsg::eTP1MakeBet: SendMakeBet(); break;
        case eMsg::eTPAffirmThanCard:
            // The cast needs an int32_t exactly. A bool or an enum in the message gives null and
            // ends in the error below instead of being converted.
            if (const auto* answer = std::any_cast<int32_t>(&extra))
                AffirmThanCard(*answer);
            else
                CustomDebug::LogError("failed to answer a side show: the message carries no answer");
            break;
        case eMsg::eTPThanCardClick: SendThanCard(); break;
        case eMsg::eSwitchTable: SetSwitchTable(); break;
        case eMsg::eGameChat:
            if (const auto* chat = std::any_cast<game::RoomChat>(&extra))
                SendGameChat(*chat);
            else
                CustomDebug::LogError("failed to send a table chat: the message carries no chat");
            break;
        default: break;
    }
    return false;
}

// The one way out for this class's requests. A request made while sending is stopped, or without a
// connection, is dropped without a log and is not kept for later.
void TeenPattiNetSystem::SendNetMsg(eMsgId ms, const google::protobuf::Message* ob) {
    ENGINE_SLOT(TeenPattiNetSystem, SendNetMsg, ms, ob);
    if (mStopSendMsg_ || NetMgr::isRelaseIns()) return;
    if (auto web = NetMgr::Instance().GetGameWeb()) web->SendMsg(ms, ob);
}

void TeenPattiNetSystem::SendSeeCard() {
    ENGINE_SLOT(TeenPattiNetSystem, SendSeeCard);
    const TeenPattiData* data = TeenPattiDataUtil::mData();
    if (!data) return;
    game::WatchPoker see;
    see.set_role(data->mSelfId);
    SendNetMsg(eMsgId::CMD_C2S_GAME_IS_WATCH, &see);
}

void TeenPattiNetSystem::SendDiscardPack() {
    ENGINE_SLOT(TeenPattiNetSystem, SendDiscardPack);
    const TeenPattiData* data = TeenPattiDataUtil::mData();
    // Packing is blocked while a side show is running, as betting is.
    if (!data || data->mPanel.mIsInThanCard) return;
    game::DropCurRound pack;
    pack.set_id(data->mSelfId);
    SendNetMsg(eMsgId::CMD_C2S_GAME_DROP_CUR_ROUND, &pack);
}

void TeenPattiNetSystem::SendMakeBet() {
    ENGINE_SLOT(TeenPattiNetSystem, SendMakeBet);
    const TeenPattiData* data = TeenPattiDataUtil::mData();
    // The money check comes before the side-show check and opens a tip itself, so a player short
    // of gold is told even while a side show is running.
    if (!data || GetIsGoldLack() || data->mPanel.mIsInThanCard) return;
    game::Raise bet;
    bet.set_role(data->mSelfId);
    // Sends the rate, not an amount. The amount comes back from the server and is applied in
    // RefuelBet.
    bet.set_multiple(data->mPanel.mBetRate);
    SendNetMsg(eMsgId::CMD_C2S_GAME_RAISE, &bet);
}

void TeenPattiNetSystem::SendThanCard() {
    ENGINE_SLOT(TeenPattiNetSystem, SendThanCard);
    const TeenPattiData* data = TeenPattiDataUtil::mData();
    if (!data) return;
    // May be null, and then counts as not having seen the cards.
    auto last = data->mPlayers.GetLastPosPlayer();
    const bool lastHasSeen = last && last->mType == PlayerGameType::Know;
    if (GetIsGoldLack()) return;
    // More than two left: a side show with the last survivor, which needs both to have seen.
    if (data->mPlayers.GetSurvivePlayers().Count() > 2 && !(data->mPanel.mIsSee && lastHasSeen)) return;
    if (data->mPanel.mIsInThanCard) return;
    game::RatioCard show;
    show.set_multiple(data->mPanel.mBetRate);
    SendNetMsg(eMsgId::CMD_C2S_GAME_RATIO_CARD, &show);
    MsgMgr::Instance().SendMsg(0, eMsg::eTPClickThanCardAffirm);
}

void TeenPattiNetSystem::AffirmThanCard(int32_t isAccept) {
    ENGINE_SLOT(TeenPattiNetSystem, AffirmThanCard, isAccept);
    game::AgreeStatua answer;
    // Only 1 accepts; 0, 2 or any other value is sent as a refusal.
    answer.set_status(isAccept == 1);
    SendNetMsg(eMsgId::CMD_C2S_GAME_SHOWASK, &answer);
}

void TeenPattiNetSystem::SetSwitchTable() {
    ENGINE_SLOT(TeenPattiNetSystem, SetSwitchTable);
    common::EmptyMessage empty;
    SendNetMsg(eMsgId::CMD_C2S_GAME_SWITCH_TABLE, &empty);
}

void TeenPattiNetSystem::SendGameChat(const game::RoomChat& _info) {
    ENGINE_SLOT(TeenPattiNetSystem, SendGameChat, _info);
    SendNetMsg(eMsgId::CMD_C2S_GAME_CHAT, &_info);
}

// True means the action must stop, and the player has already been shown why. Call it once per
// action, since each call that returns true opens the tip again.
bool TeenPattiNetSystem::GetIsGoldLack() {
    ENGINE_SLOT(TeenPattiNetSystem, GetIsGoldLack);
    const TeenPattiData* data = TeenPattiDataUtil::mData();
    if (!data || !data->mPanel.mIsGoldLack) return false;
    TipsMessage::Open(Localization::GetStr("TIPS_3_PATTI_1"), 5.f);
    return true;
}

}  // namespace poke
