/*
 * Owns the red/black table's game connection from entry to close. The constructor builds the
 * connection and installs it in NetMgr; EntryConnect opens it, OnConnectSuc sends the enter
 * request, and the first eRBConnectShow starts the heartbeat. One current owner sits in a static
 * slot, and the close action moves it from there into RedBlackRoundPark. A reconnect does not
 * revive the old connection: it closes the game and runs the entry again with a new owner. Methods
 * that may lose their owner on the way hold a reference to themselves first.
 */
#include "client/redblack/rbWeb.h"

#include <optional>
#include <utility>

#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/net/HeartBase.h"
#include "client/net/NetMgr.h"
#include "client/net/NetReconnectControl.h"
#include "client/net/WebSocketConnect.h"
#include "client/redblack/RedBlackEntry.h"
#include "client/redblack/RedBlackFightData.h"
#include "client/table/GinControllerUtil.h"
#include "engine/patch/PatchSlot.h"
#include "game.pb.h"

namespace poke {

namespace {

constexpr int kStateClosed = 3;

// Empty before the first Create, after DropCurrent and once the current owner's connection has
// closed.
std::shared_ptr<rbWeb>& Held() {
    static std::shared_ptr<rbWeb> held;
    return held;
}

rbWeb::ConnectionMaker& Maker() {
    static rbWeb::ConnectionMaker maker;
    return maker;
}

// What the entry flow holds for the length of its enter call.
class WebHandle : public enter::IWebEntryConnect {
public:
    // Shares ownership, so the owner lives through the enter call even if a close empties the held
    // slot meanwhile.
    explicit WebHandle(std::shared_ptr<rbWeb> owner) : mOwner(std::move(owner)) {}
    void EntryConnect() override {
        if (mOwner) mOwner->EntryConnect();
    }

private:
    std::shared_ptr<rbWeb> mOwner;
};

}  // namespace

std::shared_ptr<rbWeb> rbWeb::Create() {
    ENGINE_NO_SLOT("the owner of the game connection takes no patch");
    std::shared_ptr<rbWeb> owner(new rbWeb());
    // Stored only after the constructor has run: installing the new connection closes the previous
    // one, whose close action must still find its own owner in the slot to park it.
    Held() = owner;
    return owner;
}

std::shared_ptr<rbWeb> rbWeb::Current() {
    ENGINE_NO_SLOT("the owner of the game connection takes no patch");
    return Held();
}

std::unique_ptr<enter::IWebEntryConnect> rbWeb::MakeHandle() {
    ENGINE_NO_SLOT("the owner of the game connection takes no patch");
    return std::make_unique<WebHandle>(Create());
}

void rbWeb::SetConnectionMaker(ConnectionMaker maker) {
    ENGINE_NO_SLOT("the owner of the game connection takes no patch");
    Maker() = std::move(maker);
}

void rbWeb::DropCurrent() {
    ENGINE_NO_SLOT("the owner of the game connection takes no patch");
    // Gives up one reference; if it was the last, the destructor closes the connection.
    Held().reset();
}

rbWeb::rbWeb() {
    ENGINE_NO_SLOT("the owner of the game connection takes no patch");
    // The maker is read once per owner, here, so a change reaches later owners only. An empty one
    // selects WebSocketConnect.
    mWeb_ = Maker() ? Maker()(this) : std::make_shared<WebSocketConnect>(this);
    // Closes a game connection still open first, running its close actions.
    NetMgr& net = NetMgr::Instance();
    net.SetGameWeb(mWeb_);
    // Released after the frame in which its connection closed: the close may
    // run inside one of its own calls.
    net.AddGameWebCloseAc([this] {
        // Only the address is compared until this proves to be the held owner, so the action of an
        // owner already replaced touches none of its members.
        if (Held().get() != this) return;
        StopWaitingForShow();
        RedBlackRoundPark::Park(std::move(Held()));
        // Leaves the slot empty whatever Park did with the reference it was given.
        Held().reset();
    });
    RedBlackFightData::EnsureCloseActions();
}

rbWeb::~rbWeb() {
    StopWaitingForShow();
    // A later owner's connection may already be installed; closing only on a match leaves that one
    // open.
    if (mWeb_ && !NetMgr::isRelaseIns() && NetMgr::Instance().GetGameWeb() == mWeb_) NetMgr::Instance().CloseGameWeb();
}

bool rbWeb::OnReConnect() {
    ENGINE_NO_SLOT("decides the reconnects");
    // CloseGame runs the close action that empties the held slot; this reference keeps the object
    // alive until the method returns.
    std::shared_ptr<rbWeb> keep = weak_from_this().lock();
    // Never reset on success: every third reconnect of a session is refused.
    const bool allowed = NetReconnectControl::Instance().CanReconnect(kReconnectName);
    // Marked before CloseGame, so the flag is already set when the close actions and game-over
    // actions run.
    if (allowed)
        if (RedBlackFightData* table = RedBlackFightDataUtil::mData()) table->mNextEntryFollows = true;
    CloseGame();
    if (!allowed) {
        CustomDebug::LogWarning("failed to reconnect the red/black table: every third reconnect is refused");
        return false;
    }
    std::unique_ptr<enter::IWebEntryConnect> web = MakeHandle();
    RedBlackEntry entry;
    enter::WarpEntry::EnterGame(entry, *web);
    // False after a successful entry too: MakeHandle has given that entry its own owner and
    // connection, so this one has nothing to reopen.
    return false;
}

eMsgId rbWeb::GetS2CHeart() {
    ENGINE_NO_SLOT("the owner of the game connection takes no patch");
    return eMsgId::CMD_S2C_GAME_KEEPALIVE;
}

std::string rbWeb::GetHost() {
    ENGINE_NO_SLOT("the owner of the game connection takes no patch");
    const std::optional<role::MatchRsp>& match = GinEntryUtil::mMatchInfo();
    if (!match) {
        CustomDebug::LogError("failed to address the red/black table: there is no match reply");
        return {};
    }
    return GinEntryUtil::GameAddress(match->ip(), match->port());
}

void rbWeb::OnConnectSuc() {
    ENGINE_NO_SLOT("sends the session token");
    std::shared_ptr<rbWeb> keep = weak_from_this().lock();
    // Stays null when there is no lobby; the HasInstance test keeps this from making one.
    const common::PlayerInfo* player = GameLobby::HasInstance() ? GameLobby::Instance().Player() : nullptr;
    // The token travels on the game connection only; the request is never logged.
    game::EnterGame enter = GinControllerUtil::EnterRequest(GinEntryUtil::mMatchInfo(), player);
    // Cleared after an OnReConnect as well, whose entry goes in as a new one.
    enter.clear_reconnect();
    SendNetMsg(eMsgId::CMD_C2S_GAME_ENTER, &enter);
}

std::string rbWeb::GetWebUniqueName() {
    ENGINE_NO_SLOT("the owner of the game connection takes no patch");
    return webName;
}

void rbWeb::TryTimeOutCallBack() {
    ENGINE_NO_SLOT("decides the reconnects");
    std::shared_ptr<rbWeb> keep = weak_from_this().lock();
    if (mWeb_) mWeb_->AsyClose();
    CloseGame();
}

void rbWeb::CallState(int state) {
    ENGINE_NO_SLOT("the owner of the game connection takes no patch");
    if (state == kStateClosed) StopWaitingForShow();
}

void rbWeb::SendNetMsg(eMsgId ms, const google::protobuf::Message* ob) {
    ENGINE_NO_SLOT("sends the session token");
    if (mWeb_) mWeb_->SendMsg(ms, ob);
}

void rbWeb::EntryConnect() {
    ENGINE_NO_SLOT("the owner of the game connection takes no patch");
    std::shared_ptr<rbWeb> keep = weak_from_this().lock();
    if (!mWeb_) return;
    mWeb_->Connect();
    // A repeated EntryConnect calls Connect again but does not register twice for the show, nor
    // again once the heart has started.
    if (!mWaitsForShow_ && !mHeartStarted_) {
        MsgMgr::Instance().Regist(eMsg::eRBConnectShow, this);
        mWaitsForShow_ = true;
    }
}

bool rbWeb::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_NO_SLOT("the owner of the game connection takes no patch");
    (void)sender;
    (void)extra;
    if (ms != eMsg::eRBConnectShow || !mWaitsForShow_) return false;
    // Once per connection, at its first show.
    if (auto* socket = dynamic_cast<WebSocketConnect*>(mWeb_.get())) socket->AddHeart<GameHeart>();
    // Also set for a connection from another maker, such as the demo server's, which gets no
    // GameHeart; it records that the first show came.
    mHeartStarted_ = true;
    StopWaitingForShow();
    return false;
}

void rbWeb::CloseGame() {
    ENGINE_NO_SLOT("the owner of the game connection takes no patch");
    std::shared_ptr<rbWeb> keep = weak_from_this().lock();
    // Taken before the messages and the close, which may release the table's data; the game-over
    // actions at the end still need it.
    std::shared_ptr<RedBlackFightData> table = RedBlackFightDataUtil::Shared();
    MsgMgr::Instance().SendMsg(0, eMsg::eGameOver);
    MsgMgr::Instance().SendMsg(0, eMsg::eQuitGame);
    NetMgr::Instance().CloseGameWeb();
    if (table) RedFightHelper::DoAllAction(*table, RedFightActionName::eGameOver);
}

bool rbWeb::HeartStarted() const {
    ENGINE_NO_SLOT("the owner of the game connection takes no patch");
    return mHeartStarted_;
}

bool rbWeb::WaitsForShow() const {
    ENGINE_NO_SLOT("the owner of the game connection takes no patch");
    return mWaitsForShow_;
}

const std::shared_ptr<IWebFuction>& rbWeb::Connection() const {
    ENGINE_NO_SLOT("the owner of the game connection takes no patch");
    return mWeb_;
}

void rbWeb::StopWaitingForShow() {
    ENGINE_NO_SLOT("the owner of the game connection takes no patch");
    // Reached from the close action, CallState, HandleMsg and the destructor, so a second call
    // must do nothing. HasInstance keeps a late destructor from making a new MsgMgr.
    if (!mWaitsForShow_) return;
    mWaitsForShow_ = false;
    if (MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eRBConnectShow, this);
}

}  // namespace poke
