// The Rummy 500 connection: construction, the bus requests turned into sends,
// the connection owner's answers, the handler table and the reconnect replay.
#include "client/rummy500/Rummy500NetSystem.h"

#include <google/protobuf/message.h>

#include <utility>

#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/core/MainThreadActionHandle.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/net/HeartBase.h"
#include "client/net/NetMgr.h"
#include "client/net/NetReconnectControl.h"
#include "client/net/WebSocketConnect.h"
#include "client/net/protocol/NetMsg.h"
#include "client/rummy500/Rummy500Data.h"
#include "client/table/GinControllerUtil.h"
#include "client/table/gamechat_view_v1.h"
#include "common.pb.h"
#include "engine/tween/Tweens.h"

namespace poke {

namespace {

// Runs one table's connection from first subscription to game over. Subscribing installs the
// server handlers and opens the connection; once it is up, the enter request goes out and later
// server messages reach the handler methods through the row table. In the other direction, bus
// messages become requests that all pass through SendNetMsg, where a missing connection or a
// running replay stops them. Closures that outlive a call hold mAlive_ weakly and check it before
// they touch the system. The hooks live in one static set shared by every instance, so they must
// be installed before a table is made.
Rummy500NetSystem::Hooks& InstalledHooks() {
    static Rummy500NetSystem::Hooks hooks;
    return hooks;
}

// Ties a wire id to its handler. The name does two jobs: it labels errors raised while handling,
// and together with the system's address it forms the key that UnRegistNetMsg rebuilds to remove
// the handler. It is kept as a bare pointer, so it must be a string literal or live as long.
struct Row {
    eMsgId id;
    const char* name;
    Rummy500NetSystem::Handler handler;
};

// In registration order: 28 ids, the leave and the kick share one handler.
const Row kRows[] = {
    {eMsgId::CMD_S2C_GAME_ENTER, "GameEnterCallBack", &Rummy500NetSystem::GameEnterCallBack},
    {eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN, "NotifyBeginCallBack", &Rummy500NetSystem::NotifyBeginCallBack},
    {eMsgId::CMD_S2C_GAME_BEGIN, "GameBeginCallBack", &Rummy500NetSystem::GameBeginCallBack},
    {eMsgId::CMD_S2C_GAME_PERSIANRUMMY_TURN, "TurnCallBack", &Rummy500NetSystem::TurnCallBack},
    {eMsgId::CMD_S2C_GAME_PERSIANRUMMY_PICK, "PickCardCallBack", &Rummy500NetSystem::PickCardCallBack},
    {eMsgId::CMD_S2C_GAME_PERSIANRUMMY_STICK, "StickCardCallBack", &Rummy500NetSystem::StickCardCallBack},
    {eMsgId::CMD_S2C_GAME_PERSIANRUMMY_DISCARD, "DiscardCallBack", &Rummy500NetSystem::DiscardCallBack},
    {eMsgId::CMD_S2C_GAME_PERSIANRUMMY_END, "SettleCallBack", &Rummy500NetSystem::SettleCallBack},
    {eMsgId::CMD_S2C_GAME_CHAT, "GameChatCallBack", &Rummy500NetSystem::GameChatCallBack},
    {eMsgId::CMD_S2C_GAME_RIVAL_ENTER, "RivalEnterCallBack", &Rummy500NetSystem::RivalEnterCallBack},
    {eMsgId::CMD_S2C_GAME_PLAY, "ReConnectGamePlayCallBack", &Rummy500NetSystem::ReConnectGamePlayCallBack},
    {eMsgId::CMD_S2C_GAME_PREPARE_NEXT_ROUND, "NextRoundReady", &Rummy500NetSystem::NextRoundReady},
    {eMsgId::CMD_S2C_GAME_NO_ENOUGH_MONEY, "NoEnoughMoneyCallBack", &Rummy500NetSystem::NoEnoughMoneyCallBack},
    {eMsgId::CMD_S2C_GAME_RIVAL_LEAVE, "RivalLeaveCallBack", &Rummy500NetSystem::RivalLeaveCallBack},
    {eMsgId::CMD_S2C_GAME_TRUSTEESHIP_QUIT, "Rummy500NewTimeOutCallBack",
     &Rummy500NetSystem::Rummy500NewTimeOutCallBack},
    {eMsgId::CMD_S2C_GAME_PERSIANRUMMY_TIMEOUT_DISCARD, "Rummy500TimeOutDiscardCallBack",
     &Rummy500NetSystem::Rummy500TimeOutDiscardCallBack},
    {eMsgId::CMD_S2C_GAME_TIMEOUT, "Rummy500TimeOutCallBack", &Rummy500NetSystem::Rummy500TimeOutCallBack},
    {eMsgId::CMD_S2C_GAME_GOLD_COIN_CHANGE, "UpdatePlayerGolds", &Rummy500NetSystem::UpdatePlayerGolds},
    {eMsgId::CMD_S2C_GAME_DYNAMIC_CHAT, "EmojiCallBack", &Rummy500NetSystem::EmojiCallBack},
    {eMsgId::CMD_S2C_GAME_SWITCH_TABLE, "SwitchTable", &Rummy500NetSystem::SwitchTable},
    {eMsgId::CMD_S2C_GAME_SWITCH_TABLE_NO_MONEY, "SwitchTableNoMoney", &Rummy500NetSystem::SwitchTableNoMoney},
    {eMsgId::CMD_S2C_GAME_RIVAL_KICK, "RivalLeaveCallBack", &Rummy500NetSystem::RivalLeaveCallBack},
    {eMsgId::CMD_S2C_GAME_PRIVATE_GAME_HOST_LEAVE, "PrivateMasterLeave", &Rummy500NetSystem::PrivateMasterLeave},
    {eMsgId::CMD_S2C_GAME_RUMMY500_BIGSETTLE, "BigSettle", &Rummy500NetSystem::BigSettle},
    {eMsgId::CMD_S2C_GAME_SEASON_INFO, "UpdateSeasonInfo", &Rummy500NetSystem::UpdateSeasonInfo},
    {eMsgId::CMD_S2C_GAME_RUMMY500SCORE_SCORELIST, "ReScoreDetail", &Rummy500NetSystem::ReScoreDetail},
    {eMsgId::CMD_S2C_GAME_PERSIANRUMMY_AI_STICK, "CalcRummy500Ai", &Rummy500NetSystem::CalcRummy500Ai},
    {eMsgId::CMD_S2C_GAME_CHANGE_TRUSTEESHIP, "RefTrusteeshipState", &Rummy500NetSystem::RefTrusteeshipState},
};

void Post(eMsg ms, const std::any& extra = {}) { MsgMgr::Instance().SendMsg(0, ms, extra); }

// A card value carried by a bus request, as the posters send it.
bool CardOf(const std::any& extra, int32_t& card) {
    // any_cast matches the exact type, so a poster must wrap an int32_t. An empty any, an int64_t
    // or an enum gives false and leaves `card` as it was.
    if (const auto* v = std::any_cast<int32_t>(&extra)) {
        card = *v;
        return true;
    }
    return false;
}

}  // namespace

// Replaces the whole set rather than merging: a hook left unset in the new set is gone even if an
// earlier call had set it.
void Rummy500NetSystem::SetHooks(Hooks hooks) {
    ENGINE_SLOT_STATIC(Rummy500NetSystem, SetHooks, hooks);
    InstalledHooks() = std::move(hooks);
}

// Returns the live set, not a copy. Callers fetch it at the moment of use and test each function
// before calling it, because calling an empty std::function throws.
const Rummy500NetSystem::Hooks& Rummy500NetSystem::GetHooks() {
    ENGINE_SLOT_STATIC(Rummy500NetSystem, GetHooks);
    return InstalledHooks();
}

// mMs_ is the one list that both RegistMsg and UnRegistMsg walk. A new case in HandleMsgSub also
// needs its message here, or the bus never delivers it. Nothing is sent or connected during
// construction.
Rummy500NetSystem::Rummy500NetSystem()
    : mMs_{eMsg::eQuitGame,    eMsg::eGameChat,   eMsg::eGameNetMsgSend, eMsg::eR500SendDiscard,
           eMsg::eR500GainDiscardSel, eMsg::eSwitchTable, eMsg::eR500SendDetail} {
    ENGINE_SLOT_CTOR(Rummy500NetSystem);
}

// Covers a system destroyed without EndGame: handlers and subscriptions hold a raw pointer to it
// and must go first. HasInstance is asked so that teardown does not call on a bus that is already
// gone. The virtual call resolves to this class's own version inside a destructor.
Rummy500NetSystem::~Rummy500NetSystem() {
    if (!mEnded_) {
        if (MsgMgr::HasInstance()) UnRegistMsg();
        UnRegistNetMsg();
    }
    if (mDelayTween_ != 0) engine::Tweens::Kill(mDelayTween_);
}

// ---- system ----

void Rummy500NetSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(Rummy500NetSystem, poke::SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    MsgMgr& bus = MsgMgr::Instance();
    // Subscriptions are made on every call, while everything below the mStarted_ test happens
    // once. Subscribing again after UnRegistMsg therefore does not open a second connection.
    for (eMsg ms : mMs_) bus.Regist(ms, this);
    if (mStarted_) return;
    mStarted_ = true;
    // Handlers go in before Connect, so the first reply already finds its handler.
    RegistNetMsg();
    mWeb_ = CreateWeb(this);
    // The table data shares the connection before Connect runs, because OnConnectSuc looks there
    // first for the socket that gets the heartbeat.
    if (Rummy500Data* data = Rummy500DataUtil::mData()) data->mWeb = mWeb_;
    std::weak_ptr<bool> alive = mAlive_;
    // The chat view's sender is static and can outlive this system, hence the weak check before
    // SendNetMsg uses `this`. EndGame empties it again.
    gamechat_view_v1::mWeb = [this, alive](eMsgId id, const google::protobuf::Message& message) {
        if (!alive.expired()) SendNetMsg(id, &message);
    };
    // mWeb_ is null when a tutorial has no server installed. The system then stays subscribed, but
    // its sends are dropped.
    if (mWeb_) mWeb_->Connect();
}

void Rummy500NetSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(Rummy500NetSystem, poke::SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    MsgMgr& bus = MsgMgr::Instance();
    for (eMsg ms : mMs_) bus.UnRegist(ms, this);
}

// The flag is set first, so a repeated or nested call returns at once and the destructor skips the
// unregistering. Subscriptions and handlers are removed before the close is requested, so nothing
// arriving meanwhile is dispatched to a finished table.
void Rummy500NetSystem::EndGame() {
    ENGINE_SLOT_OVERRIDE(Rummy500NetSystem, poke::SystemBase, EndGame);
    if (mEnded_) return;
    mEnded_ = true;
    UnRegistMsg();
    UnRegistNetMsg();
    if (mDelayTween_ != 0) {
        engine::Tweens::Kill(mDelayTween_);
        mDelayTween_ = 0;
    }
    gamechat_view_v1::mWeb = nullptr;
    if (mWeb_) mWeb_->AsyClose();
}

// Turns each bus request into one wire message. A payload of the wrong type is logged and nothing
// is sent. The result is false in every case, including for messages it acted on.
bool Rummy500NetSystem::HandleMsgSub(int32_t p0_, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(Rummy500NetSystem, HandleMsgSub, p0_, ms, extra);
    switch (ms) {
        case eMsg::eQuitGame: {
            game::Quit quit;
            SendNetMsg(eMsgId::CMD_C2S_GAME_QUIT, &quit);
            break;
        }
        case eMsg::eGameChat:
            // The pointer form of any_cast gives null on a mismatch instead of throwing. The chat
            // is not copied: it points into `extra` and is valid only during this call.
            if (const auto* chat = std::any_cast<game::RoomChat>(&extra)) {
                SendNetMsg(eMsgId::CMD_C2S_GAME_CHAT, chat);
            } else {
                CustomDebug::LogError("failed to send a table chat: the message carries no chat");
            }
            break;
        case eMsg::eGameNetMsgSend:
            if (const auto* msg = std::any_cast<NetMsg>(&extra)) {
                SendNetMsg(msg->id, msg->obj.get());
            } else {
                CustomDebug::LogError("failed to send a table request: the message carries no request");
            }
            break;
        case eMsg::eR500SendDiscard: {
            int32_t card = 0;
            if (!CardOf(extra, card)) {
                CustomDebug::LogError("failed to send a discard: the message carries no card");
                break;
            }
            game::DisCardPersianRummyC2S discard;
            discard.set_card(card);
            SendNetMsg(eMsgId::CMD_C2S_GAME_PERSIANRUMMY_DISCARD, &discard);
            break;
        }
        case eMsg::eR500GainDiscardSel: {
            int32_t card = 0;
            if (!CardOf(extra, card)) {
                CustomDebug::LogError("failed to send a pile take: the message carries no card");
                break;
            }
            game::PickCardPersianRummyC2S pick;
            // Type 1 asks for cards from the discard pile, with `card` naming the chosen one.
            // PickCardCallBack reads the reply the same way: any nonzero type means the pile, 0
            // the stock.
            pick.set_picktype(1);
            pick.set_poker(card);
            SendNetMsg(eMsgId::CMD_C2S_GAME_PERSIANRUMMY_PICK, &pick);
            break;
        }
        case eMsg::eSwitchTable: {
            common::EmptyMessage empty;
            SendNetMsg(eMsgId::CMD_C2S_GAME_SWITCH_TABLE, &empty);
            break;
        }
        case eMsg::eR500SendDetail: {
            common::EmptyMessage empty;
            SendNetMsg(eMsgId::CMD_C2S_GAME_RUMMY500SCORE_SCORELIST, &empty);
            break;
        }
        default: break;
    }
    return false;
}

// ---- connection ----

void Rummy500NetSystem::SendNetMsg(eMsgId ms, const google::protobuf::Message* ob) {
    ENGINE_SLOT(Rummy500NetSystem, SendNetMsg, ms, ob);
    // mStopSendMsg_ is not assigned in this class; ReConnectGamePlayCallBack lends it by reference
    // to the replay. A request refused here is not queued, so it is lost rather than sent later.
    if (!mWeb_ || mStopSendMsg_) return;
    mWeb_->SendMsg(ms, ob);
}

// A tutorial never falls back to a live connection: without its server the result is null, and the
// table stays offline instead of entering a real game. Outside a tutorial the connection hook
// comes first, then a WebSocket.
std::shared_ptr<IWebFuction> Rummy500NetSystem::CreateWeb(IWebConfig* owner) {
    ENGINE_SLOT(Rummy500NetSystem, CreateWeb, owner);
    const Hooks& hooks = GetHooks();
    if (hooks.isInTutorial && hooks.isInTutorial()) {
        if (hooks.tutorialServer) return hooks.tutorialServer(owner);
        CustomDebug::LogError("failed to reach the Rummy 500 tutorial server: none is installed");
        return nullptr;
    }
    if (hooks.connection) return hooks.connection(owner);
    return std::make_shared<WebSocketConnect>(owner);
}

// Replaces the table instead of reviving it. After eGameOver this system has ended, so the rest of
// the method uses only statics and singletons, no members; keep it that way.
bool Rummy500NetSystem::OnReConnect() {
    ENGINE_SLOT(Rummy500NetSystem, OnReConnect);
    CustomDebug::Log("rummy500 reconncect");
    // This table ends first: its connection closes, so the quit that follows sends nothing.
    Post(eMsg::eGameOver);
    Post(eMsg::eQuitGame);
    // The counter is kept under kReconnectName, the same name OnConnectSuc reports a success
    // under. Both must use one key, or successes would not count for this table.
    if (NetReconnectControl::Instance().CanReconnect(kReconnectName)) {
        if (const Hooks& hooks = GetHooks(); hooks.enterAgain) {
            hooks.enterAgain();
        } else {
            GinEntryUtil::Rummy500Enter();
        }
    } else {
        CustomDebug::LogWarning("failed to reconnect the Rummy 500 table: the third reconnect in a row is refused");
    }
    return false;
}

eMsgId Rummy500NetSystem::GetS2CHeart() {
    ENGINE_SLOT(Rummy500NetSystem, GetS2CHeart);
    return eMsgId::CMD_S2C_GAME_KEEPALIVE;
}

// Builds the address from the stored match reply, so matching must have finished first. Without a
// reply it logs and returns an empty host.
std::string Rummy500NetSystem::GetHost() {
    ENGINE_SLOT(Rummy500NetSystem, GetHost);
    const std::optional<role::MatchRsp>& match = GinEntryUtil::mMatchInfo();
    if (!match) {
        CustomDebug::LogError("failed to address the Rummy 500 table: there is no match reply");
        return {};
    }
    return GinEntryUtil::GameAddress(match->ip(), match->port());
}

// The heartbeat is added only when the connection really is a WebSocketConnect. A null pointer or
// another kind, such as a server supplied by a hook, fails the cast and is skipped, while the
// enter request is sent either way.
void Rummy500NetSystem::OnConnectSuc() {
    ENGINE_SLOT(Rummy500NetSystem, OnConnectSuc);
    const Rummy500Data* data = Rummy500DataUtil::mData();
    if (auto* socket = dynamic_cast<WebSocketConnect*>(data ? data->mWeb.get() : mWeb_.get()))
        socket->AddHeart<GameHeart>();
    NetReconnectControl::Instance().ConnectSuc(kReconnectName);
    SendEnterGameMsg();
}

void Rummy500NetSystem::SendEnterGameMsg() {
    ENGINE_SLOT(Rummy500NetSystem, SendEnterGameMsg);
    // Without a lobby the player is null and is passed on as such, as is a match reply that may be
    // absent.
    const common::PlayerInfo* player = GameLobby::HasInstance() ? GameLobby::Instance().Player() : nullptr;
    // The token travels on the game connection only; it is never logged.
    game::EnterGame enter = GinControllerUtil::EnterRequest(GinEntryUtil::mMatchInfo(), player);
    SendNetMsg(eMsgId::CMD_C2S_GAME_ENTER, &enter);
}

std::string Rummy500NetSystem::GetWebUniqueName() {
    ENGINE_SLOT(Rummy500NetSystem, GetWebUniqueName);
    return "rummy500Connect";
}

// Ends the table the way OnReConnect does, game over before quit, but makes no attempt to enter
// again.
void Rummy500NetSystem::TryTimeOutCallBack() {
    ENGINE_SLOT(Rummy500NetSystem, TryTimeOutCallBack);
    Post(eMsg::eGameOver);
    Post(eMsg::eQuitGame);
}

// ---- handler table ----

void Rummy500NetSystem::RegistNetMsg() {
    ENGINE_SLOT(Rummy500NetSystem, RegistNetMsg);
    NetMgr& net = NetMgr::Instance();
    mNetMsg_.clear();
    std::weak_ptr<bool> alive = mAlive_;
    for (const Row& row : kRows) {
        // The row's handler and name are copied into the closure. The weak check comes before any
        // use of `this`, and GuardedCall wraps the handler with the row's name as its label.
        NetHandler::Fn fn = [this, alive, h = row.handler, name = row.name](S2CMsgData d) {
            if (alive.expired()) return;
            GuardedCall(CaughtAs::Error, std::string("handle the Rummy 500 message ") + name,
                        [&] { (this->*h)(d); });
        };
        net.RegistHandle(row.id, NetHandler(this, row.name, std::move(fn)), true);
        // Remembers what was installed, keyed by id. The leave and kick rows share a name but
        // differ in id, so both are kept and both get removed.
        mNetMsg_.emplace(row.id, row.name);
    }
}

void Rummy500NetSystem::UnRegistNetMsg() {
    ENGINE_SLOT(Rummy500NetSystem, UnRegistNetMsg);
    if (mNetMsg_.empty()) return;
    std::map<eMsgId, std::string> rows;
    // Swapping into a local empties the member before anything else happens, so a second call
    // returns early, and it stays empty even when the net manager has already been released and
    // there is nothing to unregister from.
    rows.swap(mNetMsg_);
    if (NetMgr::isRelaseIns()) return;
    NetMgr& net = NetMgr::Instance();
    for (const auto& [id, name] : rows) net.UnRegistHandle(id, NetHandleKey{this, name});
}

// ---- replay ----

void Rummy500NetSystem::ReConnectGamePlayCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Rummy500NetSystem, ReConnectGamePlayCallBack, data);
    Rummy500Data* table = Rummy500DataUtil::mData();
    if (table == nullptr) {
        CustomDebug::LogError("failed to replay the Rummy 500 table: there is no table data");
        return;
    }
    auto normal = std::make_shared<NormalFilter>();
    std::unique_ptr<IRebuildFilter> watcher;
    // `filter` is a plain pointer to one of two owners in this scope: the normal filter, or for a
    // watcher the WatcherFilter wrapping it. Both must outlive the ReBuildGame call.
    const IRebuildFilter* filter = normal.get();
    if (auto self = table->mPlayers.GetPlayerById(RoleInfo::Instance().mSelfId());
        self && self->mPlayer.info().iswatcher()) {
        watcher = std::make_unique<WatcherFilter>(normal);
        filter = watcher.get();
    }
    // This system is the only module, so the replay's begin and end calls come to BeginRebuild and
    // EndRebuild here.
    const std::vector<IRebuildFunction*> modules{this};
    // A data object kept alive through the replay: its flag is written until the end.
    std::shared_ptr<Rummy500Data> keep = Rummy500DataUtil::Shared();
    GuardedCall(CaughtAs::Error, "replay the Rummy 500 table", [&] {
        ReBuildGameUtil::ReBuildGame(data, mStopSendMsg_, table->mIsReBuild, "rummy500 rebuild", *filter, modules);
    });
}

void Rummy500NetSystem::BeginRebuild() { ENGINE_SLOT(Rummy500NetSystem, BeginRebuild); }

// Restarts the card hints for the state the replay ended in and schedules the delayed refresh.
// Without table data the hints are skipped, but the delayed message is still posted.
void Rummy500NetSystem::EndRebuild() {
    ENGINE_SLOT(Rummy500NetSystem, EndRebuild);
    const Rummy500Data* table = Rummy500DataUtil::mData();
    std::weak_ptr<bool> alive = mAlive_;
    if (table != nullptr) {
        const HintActiveData& hint = table->mExData.mHintActiveData();
        // Two cases on the player's own turn: after the draw the hand is searched
        // (eHintCalcBegin); before it the discard pile is handed to the hint data and searched
        // (eThrowHintCalcBegin). On another player's turn nothing is asked.
        if (hint._isOwnTurn) {
            eMsg request = eMsg::eHintCalcBegin;
            if (!hint._isPickCard) {
                if (const Hooks& hooks = GetHooks(); hooks.setThrowCards)
                    hooks.setThrowCards(table->mDisCardsData.mClientCards);
                request = eMsg::eThrowHintCalcBegin;
            }
            // The searches ignore requests while the replay runs: ask once it has ended.
            MainThreadActionHandle::AddAction([alive, request] {
                if (!alive.expired() && MsgMgr::HasInstance()) Post(request);
            });
        }
    }
    // A second replay within the 0.1 delay cancels the first one's pending call, so eRebuildDelay
    // is posted once.
    if (mDelayTween_ != 0) engine::Tweens::Kill(mDelayTween_);
    // After the flags are down: the replay clears them once this returns.
    mDelayTween_ = engine::Tweens::DelayedCall(kRebuildDelay, [this, alive] {
        if (alive.expired()) return;
        // Cleared before posting, so that neither EndGame nor the destructor kills a tween that
        // has already fired.
        mDelayTween_ = 0;
        Post(eMsg::eRebuildDelay);
    });
}

}  // namespace poke
