// The handlers that do not move the round along: chat and emoji, players who
// leave or are put off the table, trusteeship, gold and season, table
// switches and every way the server ends the stay at the table.
#include <google/protobuf/message.h>

#include <algorithm>
#include <utility>

#include "client/content/lua/XLuaMgr.h"
#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/table/MsgBody.h"
#include "client/gin10/Gin10Rummy.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/LobbyUtil.h"
#include "client/lobby/SeasonManager.h"
#include "client/net/GlobalGameUtil.h"
#include "client/social/ChatRedPoint.h"
#include "client/table/NoCardsMessageBox.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/UIManager.h"

namespace poke {


namespace {

void Post(eMsg ms, const std::any& extra = {}) { MsgMgr::Instance().SendMsg(0, ms, extra); }

// Title, text and button are localization keys, looked up here; the null second action and empty
// second label leave a box with one button.
void OneButtonBox(const std::string& title, const std::string& text, const std::string& button,
                  std::function<void()> action = nullptr) {
    UIManager::Instance().OpenMessageBox(Localization::GetStr(title), Localization::GetStr(text), std::move(action),
                                         Localization::GetStr(button), nullptr, "", nullptr);
}

std::string HeadName(const WarpPlayer& seat) {
    return seat.mGamePlayer ? seat.mGamePlayer->info().headinfo().name() : std::string();
}

std::string OwnRoleId() {
    // The lobby's player record is preferred; the stored self id is used while no lobby or player
    // exists.
    const common::PlayerInfo* own = GameLobby::HasInstance() ? GameLobby::Instance().Player() : nullptr;
    return own ? own->roleid() : RoleInfo::Instance().mSelfId();
}

}  // namespace

// ---- trusteeship ----

void Gin10Rummy::RefPlayerIsTrusteeship(const game::S2CChangeTrusteeShip& msg) {
    ENGINE_SLOT(Gin10Rummy, RefPlayerIsTrusteeship, msg);
    // Two records are kept. The map takes every message, so it holds the latest state. The list
    // takes a player's first message whatever its state, and a later off message removes the
    // entry: on, on, off adds it once, leaves it, then erases it, with the map ending at false.
    mTrusteeshipState_[msg.roleid()] = msg.state();
    auto held = std::find_if(trusteeShipList.begin(), trusteeShipList.end(),
                             [&msg](const game::S2CChangeTrusteeShip& e) { return e.roleid() == msg.roleid(); });
    if (held == trusteeShipList.end()) {
        trusteeShipList.push_back(msg);
        // push_back may reallocate and make `held` invalid, so the new entry ends the work here.
        return;
    }
    if (!msg.state()) trusteeShipList.erase(held);
}

bool Gin10Rummy::GetPlayerIsTrusteeship(const std::string& id) {
    ENGINE_SLOT(Gin10Rummy, GetPlayerIsTrusteeship, id);
    // The latest state received: an off message for an unlisted player is
    // listed, yet the player is free.
    auto state = mTrusteeshipState_.find(id);
    return state != mTrusteeshipState_.end() && state->second;
}

void Gin10Rummy::ChangeTrusteeship() {
    ENGINE_SLOT(Gin10Rummy, ChangeTrusteeship);
    const std::optional<role::LoginRsp>& login = RoleInfo::Instance().mLoginRsp;
    // Only a request to switch off is sent, and just when the login reply has the player in
    // trusteeship. Local records wait for a change message to reach RefTrusteeshipState.
    if (!login || !login->playeinfo().trusteeship()) return;
    game::C2SChangeTrusteeShip change;
    change.set_state(false);
    SendNetMsg(eMsgId::CMD_C2S_GAME_CHANGE_TRUSTEESHIP, &change);
}

void Gin10Rummy::RefTrusteeshipState(const S2CMsgData& data) {
    ENGINE_SLOT(Gin10Rummy, RefTrusteeshipState, data);
    std::optional<game::S2CChangeTrusteeShip> change =
        DecodeBody<game::S2CChangeTrusteeShip>(data, "a gin trusteeship change");
    if (!change) return;
    // Recorded before the post, so a listener that asks GetPlayerIsTrusteeship gets the new state.
    RefPlayerIsTrusteeship(*change);
    Post(eMsg::eRefTrusteeshipState, *change);
}

// ---- chat ----

void Gin10Rummy::GameChatCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin10Rummy, GameChatCallBack, data);
    std::optional<game::RoomChat> chat = DecodeBody<game::RoomChat>(data, "a gin table chat");
    if (!chat) return;
    std::weak_ptr<bool> alive = mAlive_;
    // The test runs before the append: with 30 lines nothing goes and the list grows to 31; with
    // 31 the oldest goes first, so it stays at 31.
    if (mChats.size() > static_cast<size_t>(kChatKeep)) mChats.erase(mChats.begin());
    mChats.push_back(*chat);
    Post(eMsg::eShowGameChatPop, *chat);
    // A listener may have released the controller during the post, so the flag is tested before
    // any member is used. A message without text has been stored and posted for the pop-up but
    // goes no further.
    if (alive.expired() || chat->messagecontext().empty()) return;
    std::shared_ptr<WarpPlayer> seat = GetPlayerById(chat->id());
    if (!seat) return;
    // The text goes on as the player wrote it; whoever shows it escapes it.
    Post(eMsg::eRadioTableMsg, globalChatDataItem{chat->id(), HeadName(*seat), chat->messagecontext()});
    if (alive.expired()) return;
    ChatRedPoint::Instance().AddGameChat();
}

void Gin10Rummy::EmojiCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin10Rummy, EmojiCallBack, data);
    std::optional<game::DynamicChat> emoji = DecodeBody<game::DynamicChat>(data, "a gin emoji");
    if (!emoji) return;
    Post(eMsg::eGameEmoji, *emoji);
}

void Gin10Rummy::NoCardCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin10Rummy, NoCardCallBack, data);
    if (NoCardsMessageBox* box = NoCardsMessageBox::Instance()) box->Show();
    else CustomDebug::LogWarning("failed to show the no-cards notice: there is no top view");
}

// ---- seats that leave ----

void Gin10Rummy::RivalLeaveCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin10Rummy, RivalLeaveCallBack, data);
    std::optional<game::LeaveTable> leave = DecodeBody<game::LeaveTable>(data, "a leaving gin player");
    if (!leave) return;
    std::shared_ptr<WarpPlayer> seat = GetPlayerById(leave->id());
    if (!seat) {
        CustomDebug::LogError("failed to mark a leaving gin player: no seat holds " + leave->id());
        return;
    }
    // The seat is marked, not removed, so seat lists can still show who left and the points lost.
    seat->mActionState(ePlayerActionState::eLeaveTable);
    seat->mMisc = leave->lost_point();
    seat->mWinState = ePlayerWinState::eFail;
    Post(eMsg::ePlayerLevelGame);
}

void Gin10Rummy::RivalKickCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin10Rummy, RivalKickCallBack, data);
    std::optional<game::LeaveTable> leave = DecodeBody<game::LeaveTable>(data, "a gin kick");
    if (!leave) return;
    if (leave->id() == OwnRoleId()) {
        // Leaving comes first because QuitGame closes all views, the box included if it were
        // already open. No member is used afterwards, as the controller may be gone.
        QuitGame(true);
        OneButtonBox("TIPS_PRIVATE_TABLE_5", "TIPS_PRIVATE_TABLE_6", "SHARED_18");
        return;
    }
    std::shared_ptr<WarpPlayer> seat = GetPlayerById(leave->id());
    if (!seat) {
        CustomDebug::LogError("failed to mark a kicked gin player: no seat holds " + leave->id());
        return;
    }
    seat->mActionState(ePlayerActionState::eLeaveTable);
    seat->mWinState = ePlayerWinState::eFail;
    seat->mMisc = leave->lost_point();
    // During a rebuild the seat is still marked and the post still sent; just the log line and the
    // tip are left out.
    if (!mIsRebuild_) {
        CustomDebug::Log("gin player kicked: " + HeadName(*seat));
        // The name is an argument, never part of the pattern.
        TipsMessage::Open(CompositeFormat(Localization::GetStr("SHARED_37"), {HeadName(*seat)}), 1.f);
    }
    Post(eMsg::ePlayerLevelGame, leave->id());
}

// ---- the server ends the stay ----

void Gin10Rummy::TrusteeshipQuitCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin10Rummy, TrusteeshipQuitCallBack, data);
    QuitGame(true);
    OneButtonBox("OVERTIME_tips_1", "OVERTIME_tips_2", "SHARED_1");
}

void Gin10Rummy::PrivateHostLeaveCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin10Rummy, PrivateHostLeaveCallBack, data);
    game::Quit unset;
    // Sent with the flag never set, ahead of the quit message that QuitGame sends with true; it
    // has to precede QuitGame, which closes the connection.
    SendNetMsg(eMsgId::CMD_C2S_GAME_QUIT, &unset);
    QuitGame(true);
    OneButtonBox("TIPS_PRIVATE_TABLE_1", "TIPS_PRIVATE_TABLE_2", "SHARED_5");
}

void Gin10Rummy::MaintainCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin10Rummy, MaintainCallBack, data);
    // The callback captures nothing and looks the controller up when it runs, so it stays valid if
    // the controller has been released by then.
    GlobalGameUtil::ServerMaintainHandle(data, [] {
        if (Gin10Rummy::HasInstance()) Gin10Rummy::Instance().QuitGame(true);
    });
}

void Gin10Rummy::NoEnoughMoneyCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin10Rummy, NoEnoughMoneyCallBack, data);
    // The offer follows the quit so that CloseAll does not sweep it away.
    QuitGame(true);
    LobbyUtil::OfferGoldShortage();
}

void Gin10Rummy::SwitchTableCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin10Rummy, SwitchTableCallBack, data);
    // A switch that the error handler takes care of leaves seats and hand as they are. Otherwise
    // the old table's data goes first, and EnterNewGame acts just if the new-game step is armed.
    if (GlobalGameUtil::SwitchTableErrorHandle(data)) return;
    ClearGameData();
    EnterNewGame();
}

// ---- player account ----

void Gin10Rummy::UpdatePlayerGolds(const S2CMsgData& data) {
    ENGINE_SLOT(Gin10Rummy, UpdatePlayerGolds, data);
    std::optional<game::GoldCoinChange> change = DecodeBody<game::GoldCoinChange>(data, "a gin gold change");
    if (!change || !RoleInfo::Instance().isSelfId(change->role())) return;
    common::PlayerInfo* own = GameLobby::HasInstance() ? GameLobby::Instance().Player() : nullptr;
    if (!own) return;
    // The message carries the new balance, not a difference: with 500 held, a value of 300 leaves
    // 300.
    own->set_gold(change->gold());
    Post(eMsg::eBuyGoldSuc, 0);
}

void Gin10Rummy::UpdateSeasonInfo(const S2CMsgData& data) {
    ENGINE_SLOT(Gin10Rummy, UpdateSeasonInfo, data);
    std::optional<game::SeasonInfoUpdateData> season =
        DecodeBody<game::SeasonInfoUpdateData>(data, "a gin season update");
    if (!season) return;
    const game::SeasonUpdateItem& last = season->lastitem();
    const game::SeasonUpdateItem& now = season->nowitem();
    // Dropped when neither index nor score moved: 3/120 to 3/120 is ignored, 3/120 to 3/135 is
    // stored, and so is a new index with an equal score.
    if (last.index() == now.index() && last.inttergralscore() == now.inttergralscore()) return;
    SeasonManager::Instance().mRankUpdateInfo = *season;
    CustomDebug::Log("gin season rank change: " + GlobalGameUtil::GetJsonStr(*season));
}

}  // namespace poke
