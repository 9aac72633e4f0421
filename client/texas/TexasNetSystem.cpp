// The hold'em protocol system: the handler table, the sends, the chat hook,
// the bet bookkeeping and the ways off the table.
#include "client/texas/TexasNetSystem.h"

#include <google/protobuf/message.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/SingleActionCallUtil.h"
#include "client/lobby/GameLobby.h"
#include "client/net/NetMgr.h"
#include "client/table/gamechat_view_v1.h"
#include "client/texas/TexasActions.h"
#include "client/texas/TexasData.h"
#include "client/texas/TexasHelper.h"
#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

// Function-local static, built on first use and kept for the whole run, so hooks set once serve
// every later hand's system. SetHooks writes through this reference and GetHooks hands it out as
// const.
TexasNetSystem::Hooks& InstalledHooks() {
    static TexasNetSystem::Hooks hooks;
    return hooks;
}

// One message's route. The name does double duty: it labels the GuardedCall and is half of the key
// that RegistNetMsg registers and UnregistNetMsg looks up, so both take it from the same row.
struct Row {
    eMsgId id;
    const char* name;
    TexasNetSystem::Handler handler;
};

// In registration order.
const Row kRows[] = {
    {eMsgId::CMD_S2C_GAME_ENTER, "GameEnterCallBack", &TexasNetSystem::GameEnterCallBack},
    {eMsgId::CMD_S2C_GAME_RIVAL_ENTER, "RivalEnterCallBack", &TexasNetSystem::RivalEnterCallBack},
    {eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN, "NotifyBeginCallBack", &TexasNetSystem::NotifyBeginCallBack},
    {eMsgId::CMD_S2C_GAME_BEGIN, "GameBeginCallBack", &TexasNetSystem::GameBeginCallBack},
    {eMsgId::CMD_S2C_GAME_TURN, "TurnCallBack", &TexasNetSystem::TurnCallBack},
    {eMsgId::CMD_S2C_GAME_RAISE, "RaiseCallBack", &TexasNetSystem::RaiseCallBack},
    {eMsgId::CMD_S2C_GAME_DRAW_CARD, "DrawCardCallBack", &TexasNetSystem::DrawCardCallBack},
    {eMsgId::CMD_S2C_GAME_OVER, "GameSettleCallBack", &TexasNetSystem::GameSettleCallBack},
    {eMsgId::CMD_S2C_GAME_DROP_CUR_ROUND, "DropCardCallBack", &TexasNetSystem::DropCardCallBack},
    {eMsgId::CMD_S2C_GAME_PREPARE_NEXT_ROUND, "NextRoundCallBack", &TexasNetSystem::NextRoundCallBack},
    {eMsgId::CMD_S2C_GAME_RIVAL_DROPED, "RivalDropCallBack", &TexasNetSystem::RivalDropCallBack},
    {eMsgId::CMD_S2C_GAME_CHAT, "ChatCallBack", &TexasNetSystem::ChatCallBack},
    {eMsgId::CMD_S2C_GAME_DYNAMIC_CHAT, "EmojiCallBack", &TexasNetSystem::EmojiCallBack},
    {eMsgId::CMD_S2C_GAME_RIVAL_LEAVE, "RivalLevalCallBack", &TexasNetSystem::RivalLevalCallBack},
    {eMsgId::CMD_S2C_GAME_PLAY, "ReConnectGamePlayCallBack", &TexasNetSystem::ReConnectGamePlayCallBack},
    {eMsgId::CMD_S2C_GAME_NO_ENOUGH_MONEY, "NoEnoughMoneyCallBack", &TexasNetSystem::NoEnoughMoneyCallBack},
    {eMsgId::CMD_S2C_GAME_SWITCH_TABLE, "SwitchTableCallBack", &TexasNetSystem::SwitchTableCallBack},
    {eMsgId::CMD_S2C_GAME_TEXAS_AUTO_BUY_GOLD, "AutoBuyInCallBack", &TexasNetSystem::AutoBuyInCallBack},
    {eMsgId::CMD_S2C_COMMON_PROMPT, "CommonPromptCallBack", &TexasNetSystem::CommonPromptCallBack},
    {eMsgId::CMD_S2C_GAME_CHANGE_TRUSTEESHIP, "TrusteeShipCallBack", &TexasNetSystem::TrusteeShipCallBack},
    {eMsgId::CMD_S2C_GAME_TRUSTEESHIP_QUIT, "TrusteeshipQuitCallBack", &TexasNetSystem::TrusteeshipQuitCallBack},
    {eMsgId::CMD_S2C_GAME_GOLD_COIN_CHANGE, "UpdatePlayerGolds", &TexasNetSystem::UpdatePlayerGolds},
};

// Ids have to be unique in kRows: the scan stops at the first match, so a second row with the same
// id would be unregistered under the first row's name.
const char* NameOf(eMsgId id) {
    for (const Row& row : kRows)
        if (row.id == id) return row.name;
    return "";
}

}  // namespace

// Replaces the whole set: a hook left empty in the argument is empty afterwards, even if an
// earlier call had filled it.
void TexasNetSystem::SetHooks(Hooks hooks) {
    ENGINE_SLOT_STATIC(TexasNetSystem, SetHooks, hooks);
     InstalledHooks() = std::move(hooks); }

const TexasNetSystem::Hooks& TexasNetSystem::GetHooks() {
    ENGINE_SLOT_STATIC(TexasNetSystem, GetHooks);
     return InstalledHooks(); }

const std::vector<eMsgId>& TexasNetSystem::HandledIds() {
    ENGINE_SLOT_STATIC(TexasNetSystem, HandledIds);
    // Built from kRows on the first call and then shared, so the list cannot drift from the table
    // that RegistNetMsg walks.
    static const std::vector<eMsgId> ids = [] {
        std::vector<eMsgId> out;
        for (const Row& row : kRows) out.push_back(row.id);
        return out;
    }();
    return ids;
}

TexasNetSystem::TexasNetSystem() {
    // The chat view sends on whatever game connection is current when it sends.
    std::weak_ptr<bool> alive = mAlive_;
    // mWeb is static and nothing here clears it, so the lambda may be called after this system is
    // gone. It therefore captures the weak flag and not this, and looks the connection up on each
    // call. The next system's constructor overwrites it.
    gamechat_view_v1::mWeb = [alive](eMsgId id, const google::protobuf::Message& message) {
        if (alive.expired() || NetMgr::isRelaseIns()) return;
        if (auto web = NetMgr::Instance().GetGameWeb()) web->SendMsg(id, &message);
    };
    ENGINE_SLOT_CTOR_AFTER(TexasNetSystem);
}

// Covers a system destroyed without EndGame; after EndGame the flag is already set and nothing is
// done here. The base call is guarded because MsgMgr may be gone by then, while UnregistNetMsg
// makes its own check on NetMgr.
TexasNetSystem::~TexasNetSystem() {
    if (mEnded_) return;
    mEnded_ = true;
    if (MsgMgr::HasInstance()) SystemBase::UnRegistMsg();
    UnregistNetMsg();
}

void TexasNetSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(TexasNetSystem, poke::SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    RegistNetMsg();
}

void TexasNetSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(TexasNetSystem, poke::SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    UnregistNetMsg();
}

// The flag goes up before the base call, so a second or nested call returns at once. Resetting
// mAlive_ expires the weak copies held by the net handlers and the chat hook, which test them
// before doing anything else.
void TexasNetSystem::EndGame() {
    ENGINE_SLOT_OVERRIDE(TexasNetSystem, poke::SystemBase, EndGame);
    if (mEnded_) return;
    mEnded_ = true;
    // Frames already queued for this hand's handlers reach none of them.
    mAlive_.reset();
    SystemBase::EndGame();
}

bool TexasNetSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(TexasNetSystem, HandleMsgSub, sender, ms, extra);
    (void)sender;
    (void)ms;
    (void)extra;
    return false;
}

// Without a game connection the message is dropped, with no log and no retry, and the caller gets
// no result to test.
void TexasNetSystem::SendNetMsg(eMsgId id, const google::protobuf::Message* body) {
    ENGINE_SLOT(TexasNetSystem, SendNetMsg, id, body);
    if (NetMgr::isRelaseIns()) return;
    if (auto web = NetMgr::Instance().GetGameWeb()) web->SendMsg(id, body);
}

void TexasNetSystem::RegistNetMsg() {
    ENGINE_SLOT(TexasNetSystem, RegistNetMsg);
    // A filled mNetMsg means the handlers are already in place, so a repeated call registers
    // nothing twice.
    if (!mNetMsg.empty()) return;
    NetMgr& net = NetMgr::Instance();
    std::weak_ptr<bool> alive = mAlive_;
    for (const Row& row : kRows) {
        // this is captured raw; the expired test ahead of the member call is what keeps a late
        // frame from reaching a destroyed system.
        NetHandler::Fn fn = [this, alive, h = row.handler, name = row.name](S2CMsgData d) {
            if (alive.expired()) return;
            GuardedCall(CaughtAs::Error, std::string("handle the hold'em message ") + name, [&] { (this->*h)(d); });
        };
        // Single registration: this hand's handler replaces the last hand's (or another game's).
        net.RegistHandle(row.id, NetHandler(this, row.name, std::move(fn)), true);
        mNetMsg.emplace(row.id, row.handler);
    }
}

void TexasNetSystem::UnregistNetMsg() {
    ENGINE_SLOT(TexasNetSystem, UnregistNetMsg);
    if (mNetMsg.empty()) return;
    std::map<eMsgId, Handler> rows;
    // Emptied before the NetMgr check, so the table is clear even when the manager is gone, and a
    // later RegistNetMsg can fill it again.
    rows.swap(mNetMsg);
    if (NetMgr::isRelaseIns()) return;
    NetMgr& net = NetMgr::Instance();
    // Keyed by owner: the next hand's handler of the same id stays.
    for (const auto& [id, handler] : rows) net.UnRegistHandle(id, NetHandleKey{this, NameOf(id)});
}

// Static, so it works from the table data alone. The shared_ptr keeps that data alive until
// DoAction returns, even if the quit action drops the other references to it.
void TexasNetSystem::QuitTable() {
    ENGINE_SLOT_STATIC(TexasNetSystem, QuitTable);
    std::shared_ptr<TexasData> data = TexasDataUtil::Shared();
    if (!data) {
        CustomDebug::LogError("failed to leave the hold'em table: there is no table data");
        return;
    }
    SingleActionCallUtil::DoAction(data->mStaticSingleAction, eTexasActionName::eOther,
                                   eTexasActionPos::eQuitGameFunc);
}

// The message box is queued on the lobby before the quit starts, so it is already waiting when the
// table is left. Without a lobby instance the box is skipped and the table is still left.
void TexasNetSystem::NoEnoughMoneyAction() {
    ENGINE_SLOT_STATIC(TexasNetSystem, NoEnoughMoneyAction);
    if (GameLobby::HasInstance()) {
        GameLobby::Instance().AddEnterLobbyAction(kNoMoneyAction, [] {
            UIManager::Instance().OpenMessageBox(Localization::GetStr("SHARED_22"),
                                                 Localization::GetStr("TIPS_LACK_GOLD_2"), [] {}, "", nullptr, "",
                                                 nullptr);
        });
    }
    QuitTable();
}

}  // namespace poke
