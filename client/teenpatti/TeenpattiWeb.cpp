/*
 * Ties one Teen Patti game connection to an owner that answers its questions (host, heartbeat id,
 * name) and reacts to its events. Create builds an owner, whose constructor installs the
 * connection in NetMgr, and keeps it in a static slot; MakeHandle wraps such an owner for the
 * entry flow, and EntryConnect opens the connection. Once it is open, OnConnectSuc sends the enter
 * request. OnReConnect returns to the lobby and, if another attempt is allowed, enters again
 * through a new owner that takes this one's place.
 */
#include "client/teenpatti/TeenpattiWeb.h"

#include <optional>
#include <utility>

#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/net/NetMgr.h"
#include "client/net/NetReconnectControl.h"
#include "client/net/WebSocketConnect.h"
#include "client/table/GinControllerUtil.h"
#include "client/teenpatti/TeenPattiData.h"
#include "client/teenpatti/TeenPattiEntry.h"
#include "client/teenpatti/TeenPattiTypes.h"
#include "game.pb.h"

namespace poke {

namespace {

// The slot behind Create, Current and DropCurrent. It shares ownership, so emptying it frees the
// owner unless a handle or a running call still holds it.
std::shared_ptr<TeenpattiWeb>& Held() {
    static std::shared_ptr<TeenpattiWeb> held;
    return held;
}

// Empty until SetConnectionMaker fills it; the constructor then falls back to WebSocketConnect.
TeenpattiWeb::ConnectionMaker& Maker() {
    static TeenpattiWeb::ConnectionMaker maker;
    return maker;
}

// What the entry flow holds for the length of its enter call.
class WebHandle : public enter::IWebEntryConnect {
public:
    // Sharing ownership lets the owner survive a DropCurrent that happens while the handle is in
    // use.
    explicit WebHandle(std::shared_ptr<TeenpattiWeb> owner) : mOwner(std::move(owner)) {}
    void EntryConnect() override {
        if (mOwner) mOwner->EntryConnect();
    }

private:
    std::shared_ptr<TeenpattiWeb> mOwner;
};

}  // namespace

std::shared_ptr<TeenpattiWeb> TeenpattiWeb::Create() {
    ENGINE_SLOT_STATIC(TeenpattiWeb, Create);
    std::shared_ptr<TeenpattiWeb> owner(new TeenpattiWeb());
    // The owner it replaces is freed here unless one of its own calls is running (that call keeps it).
    Held() = owner;
    return owner;
}

std::shared_ptr<TeenpattiWeb> TeenpattiWeb::Current() {
    ENGINE_SLOT_STATIC(TeenpattiWeb, Current);
    return Held();
}

// Letting go of the last reference runs the destructor, which closes the connection if it is still
// the installed one.
void TeenpattiWeb::DropCurrent() {
    ENGINE_SLOT_STATIC(TeenpattiWeb, DropCurrent);
    Held().reset();
}

std::unique_ptr<enter::IWebEntryConnect> TeenpattiWeb::MakeHandle() {
    ENGINE_SLOT_STATIC(TeenpattiWeb, MakeHandle);
    return std::make_unique<WebHandle>(Create());
}

// Takes effect for owners created afterwards; a connection already made stays as it is. An empty
// maker brings the WebSocket default back.
void TeenpattiWeb::SetConnectionMaker(ConnectionMaker maker) {
    ENGINE_SLOT_STATIC(TeenpattiWeb, SetConnectionMaker, maker);
    Maker() = std::move(maker);
}

TeenpattiWeb::TeenpattiWeb() {
    ENGINE_SLOT_CTOR(TeenpattiWeb);
    // The connection gets a bare pointer to its owner. No shared_ptr holds the owner yet, so
    // weak_from_this gives nothing during this call and the keep-alive locks in the callbacks
    // would hold nothing.
    mWeb_ = Maker() ? Maker()(this) : std::make_shared<WebSocketConnect>(this);
    // Closes a game connection still open first.
    NetMgr::Instance().SetGameWeb(mWeb_);
}

TeenpattiWeb::~TeenpattiWeb() {
    // A connection must not outlive its owner in the network manager's slot.
    if (mWeb_ && !NetMgr::isRelaseIns() && NetMgr::Instance().GetGameWeb() == mWeb_) NetMgr::Instance().CloseGameWeb();
}

void TeenpattiWeb::SendNetMsg(eMsgId ms, const google::protobuf::Message* ob) {
    ENGINE_SLOT(TeenpattiWeb, SendNetMsg, ms, ob);
    if (mWeb_) mWeb_->SendMsg(ms, ob);
}

bool TeenpattiWeb::OnReConnect() {
    ENGINE_SLOT(TeenpattiWeb, OnReConnect);
    // The return to the lobby drops this owner; it lives until this call ends.
    std::shared_ptr<TeenpattiWeb> keep = weak_from_this().lock();
    // The kind of table is read before the lobby message goes out, because leaving the table may
    // take its data away. Without table data the plain entry is used.
    const TeenPattiData* table = TeenPattiDataUtil::mData();
    const bool gem = table && table->mIsGemTable;
    MsgMgr::Instance().SendMsg(0, eMsg::ePlayStage, eTeenPattiStage::eBack2Lobby);
    // Asked after the lobby message, so a refusal still leaves the player in the lobby instead of
    // at a dead table.
    if (!NetReconnectControl::Instance().CanReconnect(webName)) {
        CustomDebug::LogWarning("failed to reconnect the Teen Patti table: the third reconnect in a row is refused");
        return false;
    }
    std::unique_ptr<enter::GameEntryBase> entry;
    if (gem)
        entry = std::make_unique<TeenPattiGemEntry>();
    else
        entry = std::make_unique<TeenPattiEntry>();
    // MakeHandle calls Create, which puts a new owner in the slot this one may still occupy. From
    // here on, only keep is sure to hold this object until the return.
    std::unique_ptr<enter::IWebEntryConnect> web = MakeHandle();
    enter::WarpEntry::EnterGame(*entry, *web);
    return false;
}

eMsgId TeenpattiWeb::GetS2CHeart() {
    ENGINE_SLOT(TeenpattiWeb, GetS2CHeart);
    return eMsgId::CMD_S2C_GAME_KEEPALIVE;
}

// With no match reply the address is an empty string and an error is logged.
std::string TeenpattiWeb::GetHost() {
    ENGINE_SLOT(TeenpattiWeb, GetHost);
    const std::optional<role::MatchRsp>& match = GinEntryUtil::mMatchInfo();
    if (!match) {
        CustomDebug::LogError("failed to address the Teen Patti table: there is no match reply");
        return {};
    }
    return GinEntryUtil::GameAddress(match->ip(), match->port());
}

void TeenpattiWeb::OnConnectSuc() {
    ENGINE_SLOT(TeenpattiWeb, OnConnectSuc);
    std::shared_ptr<TeenpattiWeb> keep = weak_from_this().lock();
    // Reported under the same name that OnReConnect passes to CanReconnect, so both calls concern
    // the same connection.
    NetReconnectControl::Instance().ConnectSuc(webName);
    // HasInstance is asked first so that a lobby is not looked up when there is none; the request
    // is then built with a null player.
    const common::PlayerInfo* player = GameLobby::HasInstance() ? GameLobby::Instance().Player() : nullptr;
    // The token travels on the game connection only; the request is never logged.
    game::EnterGame enter = GinControllerUtil::EnterRequest(GinEntryUtil::mMatchInfo(), player);
    SendNetMsg(eMsgId::CMD_C2S_GAME_ENTER, &enter);
}

std::string TeenpattiWeb::GetWebUniqueName() {
    ENGINE_SLOT(TeenpattiWeb, GetWebUniqueName);
    return webName;
}

void TeenpattiWeb::TryTimeOutCallBack() { ENGINE_SLOT(TeenpattiWeb, TryTimeOutCallBack); }

void TeenpattiWeb::EntryConnect() {
    ENGINE_SLOT(TeenpattiWeb, EntryConnect);
    // Connect may call back into this owner and lead to its release, so a reference is held until
    // the call is over.
    std::shared_ptr<TeenpattiWeb> keep = weak_from_this().lock();
    if (mWeb_) mWeb_->Connect();
}

void TeenpattiWeb::CallState(int state) { ENGINE_SLOT(TeenpattiWeb, CallState, state); }

}  // namespace poke
