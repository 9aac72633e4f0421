/*
 * Runs the lobby session: it registers the handlers of the lobby's server messages, opens the
 * connection, sends the role login and acts on the reply. A refused login ends in a logout, at
 * once or after the current game; an accepted one stores the reply, opens the lobby view and
 * re-enters a game the reply names. Work that must wait for the lobby is queued by name and run
 * when the matching bus message reaches HandleMsg. Callbacks can release the session while one of
 * its methods is still running, so several methods hold a weak copy of mAlive_ and stop once it
 * has expired.
 */
#include "client/lobby/GameLobby.h"

#include <google/protobuf/message.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "client/content/update/loading_view.h"
#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/LobbyHosts.h"
#include "client/lobby/ShopHost.h"
#include "client/lobby/LobbyUtil.h"
#include "client/net/HeartBase.h"
#include "client/net/NetMgr.h"
#include "client/net/WebSocketConnect.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/net/protocol/MsgIdTable.h"
#include "client/ui/StackUIManager.h"
#include "client/ui/UIManager.h"
#include "client/ui/widgets/SwitchBtn.h"
#include "engine/patch/PatchSlot.h"
#include "engine/platform/Config.h"
#include "engine/platform/Device.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tweens.h"

namespace poke {

namespace {

using Handler = void (GameLobby::*)(const S2CMsgData&);

// Ties a message id to the method that takes it. The name is part of the key under which the
// handler is registered and later removed, so it matters beyond logging.
struct Row {
    eMsgId id;
    const char* name;
    Handler handler;  // none: a row of the game-entry flow or one the client leaves to scripts
};

// The lobby's server messages, in registration order.
constexpr Row kRows[] = {
    {eMsgId::CMD_S2C_ROLE_RESULT_BUY_TOKEN, "GameSeverBackToken", &GameLobby::GameSeverBackToken},
    {eMsgId::CMD_S2C_ROLE_RECHARGE_RESULT, "ChargeCallBack", &GameLobby::ChargeCallBack},
    {eMsgId::CMD_S2C_ROLE_LOGIN, "LobbyConnectServerCallBack", &GameLobby::LobbyConnectServerCallBack},
    {eMsgId::CMD_S2C_ROLE_RET_RSP_FRIEND_REQUEST_STATUS, "AddFriendPopPanel", &GameLobby::AddFriendPopPanel},
    {eMsgId::CMD_S2C_ROLE_RET_AGREE_ADD_FRIEND, "AddFriendAgreeResponse", &GameLobby::AddFriendAgreeResponse},
    {eMsgId::CMD_S2C_ROLE_RET_FRIEND_FOR_AM_INFO, "AddFriendSuccessResponse", &GameLobby::AddFriendSuccessResponse},
    {eMsgId::CMD_S2C_ROLE_RET_DEL_QUERY_FRIEND, "AddFriendRefuseResponse", &GameLobby::AddFriendRefuseResponse},
    {eMsgId::CMD_S2C_ROLE_REFRESH_PLAYER_INFO, "RefreshHeadInfo", &GameLobby::RefreshHeadInfo},
    {eMsgId::CMD_S2C_ROLE_RET_FRIEND_ONLINE, "UpdateStateOnlineAndOutline", &GameLobby::UpdateStateOnlineAndOutline},
    {eMsgId::CMD_S2C_ROLE_RET_FRIEND_LIST, "FriendsListRequest", &GameLobby::FriendsListRequest},
    {eMsgId::CMD_S2C_ROLE_DEL_FRIEND, "RemoveFriendShipMsg", &GameLobby::RemoveFriendShipMsg},
    {eMsgId::CMD_S2C_ROLE_LEVEL_UP, "LvUpInform", &GameLobby::LvUpInform},
    {eMsgId::CMD_C2S_ROLE_SET_COLLECT_MAIL, "ReceiveMailCollectCoinsData", &GameLobby::ReceiveMailCollectCoinsData},
    {eMsgId::CMD_S2C_ROLE_RET_SPECIAL, "ReceiveMailExclusiveData", &GameLobby::ReceiveMailExclusiveData},
    {eMsgId::CMD_S2C_ROLE_ACTIVE_IS_OPEN, "ReceiveActivityData", &GameLobby::ReceiveActivityData},
    {eMsgId::CMD_S2C_ROLE_ACTIVE_IS_CLOSE, "CloseActivity", &GameLobby::CloseActivity},
    {eMsgId::CMD_S2C_ROLE_RET_REWARD_FORM_ADS, "ReceiveRewardsFromAdsData", &GameLobby::ReceiveRewardsFromAdsData},
    {eMsgId::CMD_S2C_ROLE_RET_ROLE_EMOJI_INFO, "GetEmojiInfos", &GameLobby::GetEmojiInfos},
    {eMsgId::CMD_S2C_ROLE_RET_SHOPING_EMOJI_TYPE, "BuyEmojiRes", &GameLobby::BuyEmojiRes},
    {eMsgId::CMD_S2C_ROLE_RET_TOKEN, "FireBaseTokenRec", nullptr},
    {eMsgId::CMD_S2C_ROLE_MATCH, "MatchCallBack", nullptr},
    {eMsgId::CMD_S2C_ROLE_GIN_MATCH_RET, "MatchGin10CallBack", nullptr},
    {eMsgId::CMD_S2C_ROLE_RESULT_BEGINNER_IP, "BeginnerCallBack", nullptr},
    {eMsgId::CMD_S2C_ROLE_CHAT, "LobbyChatInfo", &GameLobby::LobbyChatInfo},
    {eMsgId::CMD_S2C_ROLE_BUY_PRIVATE_ROOM_TIME, "ResponseByPrivateTime", &GameLobby::ResponseByPrivateTime},
    {eMsgId::CMD_S2C_ROLE_UPLOAD_FILE, "RoleLogUpLoad", &GameLobby::RoleLogUpLoad},
    {eMsgId::CMD_S2C_ROLE_CHAT_LIST, "ChatHostory", &GameLobby::ChatHostory},
    {eMsgId::CMD_S2C_ROLE_FACEBOOK_AWARD, "FaceBookAwardCallBack", nullptr},
    {eMsgId::CMD_S2C_ROLE_STAR, "FeedBackAwardCallBack", &GameLobby::FeedBackAwardCallBack},
    {eMsgId::CMD_S2C_ROLE_RET_ROLE_INFO, "ResponseUserInfo", &GameLobby::ResponseUserInfo},
    {eMsgId::CMD_S2C_ROLE_BEGINNER_REWARD, "ResponseTutorialRewards", &GameLobby::ResponseTutorialRewards},
    {eMsgId::CMD_S2C_ROLE_BROAD_TOP_MESSAGE, "ResponseBroadTopMsg", &GameLobby::ResponseBroadTopMsg},
    {eMsgId::CMD_S2C_ROLE_BROAD_REWARD_MESSAGE, "ResponseBroadRewardMsg", &GameLobby::ResponseBroadRewardMsg},
    {eMsgId::CMD_S2C_ROLE_RES_UPDATE, "ResponseCompareUpdateMsg", &GameLobby::ResponseCompareUpdateMsg},
    {eMsgId::CMD_S2C_ROLE_SPECIAL_OFFER, "OpenSpecial", &GameLobby::OpenSpecial},
    {eMsgId::CMD_S2C_ROLE_PRIX_STATE, "RefDailyPrix", &GameLobby::RefDailyPrix},
    {eMsgId::CMD_S2C_NEWSEASON_BEGIN_FIRST_PUSH, "ResponseNewSeasonTip", &GameLobby::ResponseNewSeasonTip},
    {eMsgId::CMD_S2C_ROLE_NOTIFY_SEASON_BOX_REWARD, "ResponseSeasonRewards", &GameLobby::ResponseSeasonRewards},
    {eMsgId::CMD_S2C_FORBIDDEN_CHAT_INFO, "ResponseNoTalkInfo", &GameLobby::ResponseNoTalkInfo},
    {eMsgId::CMD_S2C_ROLE_BANKRUPT_PROTECTION, "BrokeHelpBack", &GameLobby::BrokeHelpBack},
    {eMsgId::CMD_S2C_ROLE_INVITATION_CODE_RETURN, "GetCodeAward", &GameLobby::GetCodeAward},
    {eMsgId::CMD_S2C_ROLE_UPDATE_MONEY, "UpdateMoney", &GameLobby::UpdateMoney},
    {eMsgId::CMD_S2C_GET_CHIPS_CONTROL, "GetChipsData", &GameLobby::GetChipsData},
    {eMsgId::CMD_S2C_ROLE_LUCKY_SPIN_DATA, "LuckSpinInfoCallBack", &GameLobby::LuckSpinInfoCallBack},
    {eMsgId::CMD_S2C_ROLE_REWARD_LUCKT_SPIN, "ResponseLuckSpinReward", &GameLobby::ResponseLuckSpinReward},
    {eMsgId::CMD_S2C_REAL_AUDIT_SHOP, "ResponseAudit", &GameLobby::ResponseAudit},
};

// Drives both registering and unregistering, so the two cannot drift apart. Each message listed
// here has its own case in HandleMsg.
constexpr eMsg kSubscriptions[] = {eMsg::eEnterLobby, eMsg::eFaceBookFriends, eMsg::eLobbyReconnect,
                                   eMsg::eRadioTableMsg, eMsg::eLobbyViewShow};

// The game-entry flow's rows go to its host; without one the reply is logged and dropped.
NetHandler::Fn GameEntryRow(eMsgId id) {
    return [id](S2CMsgData d) {
        // Looked up for each reply and not at registration, so a host installed after the lobby's
        // Init is still found.
        ILobbyGameEntry* entry = LobbyHosts::GameEntry();
        if (!entry) {
            CustomDebug::LogWarning("failed to hand over match reply " + std::to_string(static_cast<int>(id)) +
                                    ": no game entry is installed");
            return;
        }
        // Ids other than the two tested go to BeginnerCallBack, so RegistHandlers must pass in
        // just the three match ids.
        if (id == eMsgId::CMD_S2C_ROLE_MATCH) entry->MatchCallBack(d);
        else if (id == eMsgId::CMD_S2C_ROLE_GIN_MATCH_RET) entry->MatchGin10CallBack(d);
        else entry->BeginnerCallBack(d);
    };
}

constexpr const char* kSettingView = "setting_view";

// A free function that needs no lobby object: RefuseRoleLogin calls it after the session is
// released, and the message box can hold it for as long as it is open.
void Logout() {
    if (ILobbyLogin* login = LobbyHosts::Login()) login->Logout();
    else CustomDebug::LogError("failed to log out: no login host is installed");
}

}  // namespace

// After ReleaseIns both calls find nothing left to do: the list of handlers is empty and
// mSubscribed_ is already false.
GameLobby::~GameLobby() {
    UnRegistHandlers();
    Subscribe(false);
}

void GameLobby::Init() {
    ENGINE_SLOT_OVERRIDE(GameLobby, poke::SingleBase, Init);
    RegistHandlers();
    Subscribe(true);
    InitData();
    // The settings view takes the invitation-code result over while shown.
    std::weak_ptr<bool> alive = mAlive_;
    // The id is kept because ReleaseIns needs it to unregister; 0 stands for no callback. The
    // callback holds no pointer to the lobby, just the weak flag, and looks the instance up when
    // the view hides.
    mSettingHideCall_ = StackUIManager::Instance().Regist(eStackUIEvent::eHide, kSettingView, [alive] {
        if (!alive.expired() && HasInstance()) Instance().RestoreInvitationCodeHandler();
    });
    // The settings switches sit below the lobby and report each use through it.
    SwitchBtn::SetReporter([](int32_t type) {
        role::HallOnclick report;
        report.set_onclicktype(type);
        Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_HALL_ONCLICK_LOG, &report);
    });
}

void GameLobby::InitData() {
    ENGINE_SLOT(GameLobby, InitData);
    mBuyedEmojis.clear();
    mMaskSkipDetails = {eSkipDetail::SpecialSale, eSkipDetail::Prix};
}

void GameLobby::RegistHandlers() {
    ENGINE_SLOT(GameLobby, RegistHandlers);
    NetMgr& net = NetMgr::Instance();
    // The list is rebuilt along with the registrations, so that it names what UnRegistHandlers has
    // to take out again.
    mMsgCallBacks.clear();
    for (const Row& row : kRows) {
        NetHandler::Fn fn;
        if (row.handler) {
            // Captures the method pointer and not this. The instance is looked up when the message
            // arrives, and a message that comes after the lobby is gone is dropped.
            fn = [h = row.handler](S2CMsgData d) {
                if (HasInstance()) (Instance().*h)(d);
            };
        } else if (row.id == eMsgId::CMD_S2C_ROLE_MATCH || row.id == eMsgId::CMD_S2C_ROLE_GIN_MATCH_RET ||
                   row.id == eMsgId::CMD_S2C_ROLE_RESULT_BEGINNER_IP) {
            // These replies belong to the game-entry host, so the lobby registers them under its
            // own key but only passes them on.
            fn = GameEntryRow(row.id);
        } else {
            // Left to scripts, which patch the slot of the session's handler table.
            fn = [](S2CMsgData) {};
        }
        net.RegistHandle(row.id, NetHandler(this, row.name, std::move(fn)), true);
        // Id and name must be the pair used in the registration above, as UnRegistHandlers builds
        // its key from them and from this.
        mMsgCallBacks.emplace_back(row.id, row.name);
    }
}

void GameLobby::UnRegistHandlers() {
    ENGINE_SLOT(GameLobby, UnRegistHandlers);
    if (mMsgCallBacks.empty()) return;
    std::vector<std::pair<eMsgId, std::string>> rows;
    // Emptied before the first removal, so a repeated call returns at the check above and no key
    // is removed twice.
    rows.swap(mMsgCallBacks);
    // With NetMgr released there is no table to remove from, and asking for its instance is
    // avoided. The names have already been dropped by then.
    if (NetMgr::isRelaseIns()) return;
    NetMgr& net = NetMgr::Instance();
    for (const auto& [id, name] : rows) net.UnRegistHandle(id, NetHandleKey{this, name});
}

void GameLobby::Subscribe(bool on) {
    ENGINE_SLOT(GameLobby, Subscribe, on);
    // Turning the subscription on twice would register this object twice for each message; the
    // flag makes a repeated call do nothing.
    if (on == mSubscribed_) return;
    mSubscribed_ = on;
    // Unsubscribing must not call Instance() when there is no bus. The flag is already false here,
    // so the lobby counts as unsubscribed either way.
    if (!on && !MsgMgr::HasInstance()) return;
    MsgMgr& bus = MsgMgr::Instance();
    for (eMsg ms : kSubscriptions) {
        if (on) bus.Regist(ms, this);
        else bus.UnRegist(ms, this);
    }
}

void GameLobby::ReleaseIns() {
    ENGINE_SLOT_OVERRIDE(GameLobby, poke::Singleton<poke::GameLobby>, ReleaseIns);
    // The hide callback goes first, while its id is still known. The id is then set to 0, so a
    // second release skips this step.
    if (mSettingHideCall_ != 0 && !StackUIManager::isRelaseIns())
        StackUIManager::Instance().UnRegist(eStackUIEvent::eHide, kSettingView, mSettingHideCall_);
    mSettingHideCall_ = 0;
    UnRegistHandlers();
    Subscribe(false);
    if (mLobbyWeb_) mLobbyWeb_->Close();
    ReleaseData();
    // Comes last because the steps above still work on this object's members and its connection.
    Singleton<GameLobby>::ReleaseIns();
}

void GameLobby::ReleaseData() {
    ENGINE_SLOT(GameLobby, ReleaseData);
    // Ids are forgotten once their tweens are killed, so a second call cannot kill a tween again.
    // For the private-table countdown, 0 means that none is running.
    for (uint64_t id : activityTweens) engine::Tweens::Kill(id);
    activityTweens.clear();
    ReleaseDataWhenRewardsFromAdsFinsihed();
    if (mCurPrivateSurplusTimeTween != 0) engine::Tweens::Kill(mCurPrivateSurplusTimeTween);
    mCurPrivateSurplusTimeTween = 0;
    isConnectMatch = false;
}

// ---- connection ----

void GameLobby::SetLobbyWeb(std::shared_ptr<IWebFuction> web) {
    ENGINE_SLOT(GameLobby, SetLobbyWeb, web);
    // A connection set here before LobbyEnter is the one that gets connected; LobbyEnter builds
    // its own only when there is none.
    mLobbyWeb_ = std::move(web);
}

void GameLobby::SendNetMsg(eMsgId ms, const google::protobuf::Message* ob) {
    ENGINE_SLOT_OVERLOAD(GameLobby, SendNetMsg, "(eMsgId,Messageptr)", ms, ob);
    // Without a connection the message is dropped without a log line and is not kept for later, so
    // callers cannot tell that it was not sent.
    if (!mLobbyWeb_) return;
    mLobbyWeb_->SendMsg(ms, ob);
}

void GameLobby::SendNetMsg(eMsgId ms, const google::protobuf::Message* ob, int tryTime) {
    ENGINE_SLOT_OVERLOAD(GameLobby, SendNetMsg, "(eMsgId,Messageptr,int)", ms, ob, tryTime);
    if (!mLobbyWeb_) return;
    // Just WebSocketConnect takes a try count. Through other connections the message goes out the
    // plain way and tryTime has no effect.
    if (auto* web = dynamic_cast<WebSocketConnect*>(mLobbyWeb_.get())) {
        web->SendMsg(ms, ob, tryTime, {});
        return;
    }
    mLobbyWeb_->SendMsg(ms, ob);
}

void GameLobby::SendNetMsg(uint16_t id, std::string bytes) {
    ENGINE_SLOT_OVERLOAD(GameLobby, SendNetMsg, "(uint16_t,string)", id, bytes);
    if (!mLobbyWeb_) return;
    const auto ms = static_cast<eMsgId>(id);
    // A web socket sends the encoded body as it is, so nothing is decoded and an id unknown to
    // MsgIdTable can still be sent this way.
    if (auto* web = dynamic_cast<WebSocketConnect*>(mLobbyWeb_.get())) {
        web->SendMsg(ms, std::vector<uint8_t>(bytes.begin(), bytes.end()));
        return;
    }
    // Other connections (an in-process server) take messages, not bytes:
    // the body goes as the message the id carries.
    std::unique_ptr<google::protobuf::Message> body = MsgIdTable::NewBody(ms);
    if (!body) {
        CustomDebug::LogError("failed to send lobby message " + std::to_string(id) +
                              ": the id carries no message");
        return;
    }
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    // A body that does not decode as its id's message is not sent. An empty string is still
    // decoded, since a protobuf message without fields encodes to zero bytes.
    if (!MsgCodec::DecodeInto(ms, std::span<const uint8_t>(data, bytes.size()), *body)) return;
    mLobbyWeb_->SendMsg(ms, body.get());
}

void GameLobby::LobbyEnter() {
    ENGINE_SLOT(GameLobby, LobbyEnter);
    // Built once and then reused: entering again calls Connect on the same object. The lobby
    // passes itself in, and the connection is closed in ReleaseIns.
    if (!mLobbyWeb_) mLobbyWeb_ = std::make_shared<WebSocketConnect>(this);
    mLobbyWeb_->Connect();
}

void GameLobby::RegistStateCallBack(std::function<void(int)> callBack) {
    ENGINE_SLOT(GameLobby, RegistStateCallBack, callBack);
    // There is one callback at a time: a new one replaces the old, and an empty function clears
    // it.
    mWebStateCallBack_ = std::move(callBack);
}

void GameLobby::CallState(int state) {
    ENGINE_SLOT(GameLobby, CallState, state);
    // A copy: the callback may register another, or clear itself.
    std::function<void(int)> callBack = mWebStateCallBack_;
    if (callBack) callBack(state);
}

// Tells the listeners first and rebuilds the connection second. The lobby is itself a listener, so
// ReConnectReleaseData drops the data of the old connection before ReConnect starts.
bool GameLobby::OnReConnect() {
    ENGINE_SLOT(GameLobby, OnReConnect);
    std::weak_ptr<bool> alive = mAlive_;
    MsgMgr::Instance().SendMsg(0, eMsg::eLobbyReconnect);
    // A listener may have released the lobby during the broadcast. From here on no member may be
    // touched, and false tells the caller that nothing was reconnected.
    if (alive.expired()) return false;
    if (mLobbyWeb_) mLobbyWeb_->ReConnect();
    isConnectMatch = false;
    return true;
}

eMsgId GameLobby::GetS2CHeart() {
    ENGINE_SLOT(GameLobby, GetS2CHeart);
    return eMsgId::CMD_S2C_ROLE_KEEPALIVE;
}

std::string GameLobby::GetHost() {
    ENGINE_SLOT(GameLobby, GetHost);
    std::string scheme = engine::Config::GetString("net.lobbyScheme", "ws");
    // The comparison is exact, so "wss" is kept, while "WSS" or an empty setting is logged and
    // replaced by "ws".
    if (scheme != "ws" && scheme != "wss") {
        CustomDebug::LogWarning("failed to use lobby scheme \"" + scheme + "\": ws is used");
        scheme = "ws";
    }
    // Read anew on each call, so a change of lobby area takes effect the next time the address is
    // asked for.
    const common::AreaInfo& area = NetMgr::Instance().mLobbyArea;
    return scheme + "://" + area.ip() + ":" + std::to_string(area.port()) + "/logic";
}

std::string GameLobby::GetWebUniqueName() {
    ENGINE_SLOT(GameLobby, GetWebUniqueName);
    return "LobbyNet_____";
}

// Sends the role login built from the account token and the login host; the answer comes back
// through the CMD_S2C_ROLE_LOGIN row to LobbyConnectServerCallBack. Without a host the login type
// is 0 and the name, avatar and time key are empty, and without an account reply the token stays
// unset. The login is sent in these cases too.
void GameLobby::OnConnectSuc() {
    ENGINE_SLOT(GameLobby, OnConnectSuc);
    role::Login login;
    RoleInfo& roleInfo = RoleInfo::Instance();
    if (roleInfo.mAccountRsp) login.set_token(roleInfo.mAccountRsp->token());
    ILobbyLogin* host = LobbyHosts::Login();
    login.set_logintype(host ? host->LoginType() : 0);
    const std::string name = host ? host->Name() : std::string();
    const std::string avator = host ? host->Avator() : std::string();
    login.set_name(name);
    login.set_avator(avator);
    // The host gets the current UTC time in milliseconds as decimal text, taken at this call, so
    // the value differs from one connection to the next.
    login.set_timekey(host ? host->DeviceVerify(GetTimeSpan()) : std::string());
    login.set_version(LocalBigVersion().value_or(0));
    login.set_routeid(NetMgr::Instance().mCurrentUrlKey);
    CustomDebug::Log("send avator" + avator);
    CustomDebug::Log("send Name" + name);
    SendNetMsg(eMsgId::CMD_C2S_ROLE_LOGIN, &login, 1);
}

void GameLobby::TryTimeOutCallBack() {
    ENGINE_SLOT(GameLobby, TryTimeOutCallBack);
    // During a game the message box waits in the enter-lobby queue and does not cover the table.
    // RefuseRoleLogin queues the same action under the same name, so both failing in one game
    // still leaves a single box.
    if (IsInGame(false)) AddEnterLobbyAction(kNetDisconnect, &GameLobby::TryTimeOutAction);
    else TryTimeOutAction();
    // The instance is asked for again and this is not used, as the action above may have released
    // the lobby.
    if (HasInstance()) Instance().isConnectMatch = false;
}

// Static, so that the queue can hold it as a plain function with no lobby bound to it.
void GameLobby::TryTimeOutAction() {
    ENGINE_SLOT_STATIC(GameLobby, TryTimeOutAction);
    CloseShop();
    // Both callbacks handed over are Logout, so whichever of them the box runs, the player is
    // logged out.
    UIManager::Instance().OpenMessageBox(Localization::GetStr("NET_6"), Localization::GetStr("NET_7"), &Logout,
                                         Localization::GetStr("TUT_MSG_BUTTON_2"), nullptr, "", &Logout);
}

void GameLobby::CloseShop() {
    ENGINE_SLOT_STATIC(GameLobby, CloseShop);
    UIManager& ui = UIManager::Instance();
    for (const char* name : {"doky_view", "moneyshow_view", "kyc_view", "kycRecords_view", "withdraw_view"})
        ui.CloseView(name);
    // The wallet turns the screen back as it closes, which its own close does and a close by name skips.
    if (ILobbyShop* shop = ShopHost::Shop("close the wallet")) shop->CloseWallet();
}

// ---- role login reply ----

void GameLobby::LobbyConnectServerCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(GameLobby, LobbyConnectServerCallBack, data);
    // Any code other than 0 is a refusal, and the body of such a reply is not read.
    if (data.errorCode != 0) {
        RefuseRoleLogin();
        return;
    }
    AcceptRoleLogin(data);
}

void GameLobby::RefuseRoleLogin() {
    ENGINE_SLOT(GameLobby, RefuseRoleLogin);
    std::weak_ptr<bool> alive = mAlive_;
    // The state callback may release the lobby, which is why the weak flag is taken before it and
    // checked after it.
    CallState(2);
    if (alive.expired()) return;
    // A player at a table keeps playing: just the lobby connection is closed, and the logout box
    // waits until eEnterLobby arrives. Outside a game the session is released and the player
    // logged out at once.
    if (IsInGame(false)) {
        if (mLobbyWeb_) mLobbyWeb_->Close();
        AddEnterLobbyAction(kNetDisconnect, &GameLobby::TryTimeOutAction);
        return;
    }
    // The session goes with this call; nothing of it is touched after.
    StaticRelease();
    Logout();
}

void GameLobby::AcceptRoleLogin(const S2CMsgData& data) {
    ENGINE_SLOT(GameLobby, AcceptRoleLogin, data);
    std::weak_ptr<bool> alive = mAlive_;
    // The steps run as one guarded block, so an exception in one of them skips all that follow.
    // Their order matters: the reply must be stored before the player is read, and the views
    // change last.
    GuardedCall(CaughtAs::Error, "take the role login reply", [&] {
        // A web socket gets its heartbeat here. Any other connection, or none, reports state 0
        // directly, and that callback may release the lobby, hence the check that follows.
        if (auto* web = dynamic_cast<WebSocketConnect*>(mLobbyWeb_.get())) web->AddHeart<LobbyHeart>();
        else CallState(0);
        if (alive.expired()) return;
        loading_view::DestroyScreen();
        auto decoded = MsgCodec::Decode<role::LoginRsp>(data.ms, data.ob.Span());
        // Leaves the block before anything is stored: mHasLoginRsp_ keeps its value, eLoginSuc is
        // not sent and no view is opened.
        if (!decoded) throw std::runtime_error("the reply does not decode");
        RoleInfo& roleInfo = RoleInfo::Instance();
        roleInfo.SetLoginRsp(decoded.value());
        // Must be set before Player() is used below. While it is false, mLoginRsp() answers null,
        // Player() does too, and the dereference would fail.
        mHasLoginRsp_ = true;
        UpdateSpinData();
        common::PlayerInfo& player = *Player();
        CustomDebug::LogWarning("roleID:" + player.roleid());
        // Server time and local clock are taken side by side, so the two values describe the same
        // moment. The local one is rounded down to a whole number: 12.9 is stored as 12.
        serverTime = static_cast<int32_t>(player.lastlogintime());
        syncTime = static_cast<int32_t>(std::floor(engine::Clock::Instance().Now()));
        AnalysisBlackList(player.annexs().blacklist());
        PrivateTimeCalc();
        if (ILobbyPurchase* purchase = LobbyHosts::Purchase()) purchase->SetCurrentPurchase();
        else CustomDebug::LogWarning("failed to choose the purchase channel: no purchase manager is installed");
        IsNotification = player.annexs().ispush();
        role::UpdateLanguage language;
        language.set_role(roleInfo.mSelfId());
        language.set_languageid(engine::Device::LanguageName());
        language.set_countyid(NetMgr::Instance().mCountry);
        SendNetMsg(eMsgId::CMD_C2S_ROLE_UPDATE_LANGUAGE, &language);
        ILobbyLogin* login = LobbyHosts::Login();
        if (login && login->LoginType() == 2) login->GetFriendsList();
        MsgMgr::Instance().SendMsg(0, eMsg::eLoginSuc);
        // Listeners of eLoginSuc may have released the lobby. In a game the method also stops
        // here, since CloseAll would take the table's views away during a mere reconnect.
        if (alive.expired() || IsInGame(false)) return;
        UIManager::Instance().CloseAll();
        LobbyUtil::OpenLobbyView();
        // Runs after the lobby view is open, so a game that is re-entered starts from the lobby.
        // The result is not needed: false just leaves the player there.
        ReBuildGame();
    });
}

role::LoginRsp* GameLobby::mLoginRsp() {
    ENGINE_SLOT(GameLobby, mLoginRsp);
    // RoleInfo may still hold a reply that this session did not accept, so its presence alone is
    // not enough. The pointer returned leads into RoleInfo and should not be kept across a new
    // login.
    if (!mHasLoginRsp_) return nullptr;
    std::optional<role::LoginRsp>& rsp = RoleInfo::Instance().mLoginRsp;
    return rsp ? &*rsp : nullptr;
}

common::PlayerInfo* GameLobby::Player() {
    ENGINE_SLOT(GameLobby, Player);
    role::LoginRsp* rsp = mLoginRsp();
    // The mutable accessor creates the player message if the reply lacks one, so the result is
    // null only when there is no reply.
    return rsp ? rsp->mutable_playeinfo() : nullptr;
}

// Re-enters the game named in the login reply, where a game id of 0 means none. The 13-card match
// is checked first and wins if both are set. With match id 0 and gin match id 7, the first block
// is skipped and Gin10MatchEnter gets the second. The 13-card branch returns the host's answer,
// while the gin branch returns true once the call is made.
bool GameLobby::ReBuildGame() {
    ENGINE_SLOT(GameLobby, ReBuildGame);
    role::LoginRsp* rsp = mLoginRsp();
    if (!rsp) return false;
    ILobbyGameEntry* entry = LobbyHosts::GameEntry();
    if (rsp->has_match() && rsp->match().gameid() != 0) {
        if (!entry) {
            CustomDebug::LogError("failed to re-enter game " + std::to_string(rsp->match().gameid()) +
                                  ": no game entry is installed");
            return false;
        }
        // A copy: entering may replace the reply this points into.
        const role::MatchRsp match = rsp->match();
        return entry->EnterGin13OrPool(match);
    }
    if (rsp->has_gin_match() && rsp->gin_match().gameid() != 0) {
        if (!entry) {
            CustomDebug::LogError("failed to re-enter gin game " + std::to_string(rsp->gin_match().gameid()) +
                                  ": no game entry is installed");
            return false;
        }
        // Copied for the same reason as the match above.
        const role::GinMatchRsp match = rsp->gin_match();
        entry->Gin10MatchEnter(match);
        return true;
    }
    return false;
}

bool GameLobby::IsInGame(bool showLog) {
    ENGINE_SLOT_STATIC(GameLobby, IsInGame, showLog);
    ILobbyGameEntry* entry = LobbyHosts::GameEntry();
    // Without a host the default flags are used, and the answer then rests on NetMgr's connection
    // state.
    const LobbyTableFlags flags = entry ? entry->TableFlags() : LobbyTableFlags{};
    const bool connection = NetMgr::Instance().isInGame();
    if (showLog) {
        CustomDebug::LogWarning("isInGame: gin13:" + std::to_string(flags.gin13) + ",gin10:" +
                                std::to_string(flags.gin10) + ",teenpatti:" + std::to_string(flags.teenPatti) +
                                ",rummy500:" + std::to_string(flags.rummy500) +
                                ",redblack:" + std::to_string(connection));
    }
    return flags.gin13 || flags.teenPatti || flags.rummy500 || flags.gin10 || connection || flags.malay;
}

bool GameLobby::InGame() {
    ENGINE_SLOT_STATIC(GameLobby, InGame);
    return IsInGame(false);
}

std::string GameLobby::GetTimeSpan() {
    ENGINE_SLOT_STATIC(GameLobby, GetTimeSpan);
    return std::to_string(engine::Clock::Instance().UtcNowMs());
}

// ---- queued actions ----

void GameLobby::StoreAction(std::vector<std::pair<std::string, Action>>& table, const std::string& name,
                            Action action) {
    ENGINE_SLOT_STATIC(GameLobby, StoreAction, table, name, action);
    // An empty name or an empty function is ignored, so an action already queued cannot be cleared
    // by storing an empty one over it.
    if (name.empty() || !action) return;
    for (auto& [stored, act] : table) {
        if (stored == name) {
            // Replaces the action but keeps its place in the queue: with A and B stored, storing A
            // again runs the new A first and then B.
            act = std::move(action);
            return;
        }
    }
    table.emplace_back(name, std::move(action));
}

void GameLobby::RunActions(std::vector<std::pair<std::string, Action>>& table, const char* what) {
    ENGINE_SLOT_STATIC(GameLobby, RunActions, table, what);
    // Taken out first: an action queued while these run waits for the next
    // pass, and one that throws cannot make the others run twice.
    std::vector<std::pair<std::string, Action>> running;
    running.swap(table);
    // Walks the local list and does not touch the table again, so the loop goes on even if an
    // action releases the lobby that owns the table. Actions run in the order in which their names
    // were first stored.
    for (auto& [name, action] : running) {
        if (!action) continue;
        // Each action has its own guard, so one that throws does not keep the later ones from
        // running.
        GuardedCall(CaughtAs::Error, std::string("run the ") + what + " action " + name, action);
    }
}

void GameLobby::AddEnterLobbyAction(const std::string& name, Action action) {
    ENGINE_SLOT(GameLobby, AddEnterLobbyAction, name, action);
    // Runs once, at the next eEnterLobby message, and has to be stored again to run another time.
    StoreAction(mBackLobbyInvoke, name, std::move(action));
}

void GameLobby::AddShowLobbyViewAction(const std::string& name, Action action) {
    ENGINE_SLOT(GameLobby, AddShowLobbyViewAction, name, action);
    // Kept apart from the enter-lobby actions: this table is run by eLobbyViewShow, so the same
    // name may be stored in both.
    StoreAction(mShowLobbyViewInvoke, name, std::move(action));
}

void GameLobby::EnterLobby() {
    ENGINE_SLOT(GameLobby, EnterLobby);
    RunActions(mBackLobbyInvoke, "enter-lobby");
}

void GameLobby::ShowLobbyView() {
    ENGINE_SLOT(GameLobby, ShowLobbyView);
    RunActions(mShowLobbyViewInvoke, "lobby-view");
}

bool GameLobby::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(GameLobby, HandleMsg, sender, ms, extra);
    switch (ms) {
        case eMsg::eEnterLobby:
            EnterLobby();
            break;
        case eMsg::eFaceBookFriends:
            // The pointer form of any_cast gives null for a payload of another type, so such a
            // message is ignored and nothing is thrown.
            if (const auto* ids = std::any_cast<std::vector<std::string>>(&extra)) GetFaceBookFriendsData(*ids);
            break;
        case eMsg::eLobbyReconnect:
            ReConnectReleaseData();
            break;
        case eMsg::eRadioTableMsg:
            if (const auto* item = std::any_cast<globalChatDataItem>(&extra)) TableChatInfo(*item);
            break;
        case eMsg::eLobbyViewShow:
            ShowLobbyView();
            break;
        default:
            break;
    }
    // The answer is false for each message, whether it was handled here or not.
    return false;
}

void GameLobby::ReConnectReleaseData() {
    ENGINE_SLOT(GameLobby, ReConnectReleaseData);
    RoleProfile::AskEnded("the lobby connection was rebuilt");
    // Entries collected over the old connection are dropped, so none of them carry over to the new
    // one.
    collectCoinsList.clear();
}

}  // namespace poke
