// The hold'em connection owner: the transport, the enter request and the
// rebuild on a new connection when the link fails.
#include "client/texas/TexasWeb.h"

#include <utility>

#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/localserver/LocalServerWeb.h"
#include "client/net/NetMgr.h"
#include "client/net/NetReconnectControl.h"
#include "client/net/WebSocketConnect.h"
#include "client/table/GinControllerUtil.h"
#include "client/texas/TexasActions.h"
#include "client/texas/TexasData.h"
#include "client/texas/TexasEntry.h"
#include "client/texas/TexasHelper.h"
#include "client/texas/TexasNetSystem.h"
#include "client/texas/TexasTablePark.h"
#include "client/ui/UIManager.h"
#include "game.pb.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

// Created at first use, which makes it usable from other static initialisers. It stays empty until
// SetConnectionMaker fills it, and the constructor tests for that.
TexasWeb::ConnectionMaker& Maker() {
    static TexasWeb::ConnectionMaker maker;
    return maker;
}

TexasWeb::LocalServerSource& Source() {
    static TexasWeb::LocalServerSource source;
    return source;
}

// The strong reference that keeps the current owner alive. Create replaces it, and the close
// action clears it.
std::shared_ptr<TexasWeb>& Held() {
    static std::shared_ptr<TexasWeb> held;
    return held;
}

// Hands each request to the server current at that moment, so a later hand
// never reaches a server instance released in between.
class ForwardServer : public ILocalServer {
public:
    void Client2Server(const std::string& id, eMsgId ms, const google::protobuf::Message* ob) override {
        // A source that is set but answers null is treated like no source: the request is dropped
        // with an error. The pointer is not kept after the call.
        ILocalServer* server = Source() ? Source()() : nullptr;
        if (!server) {
            CustomDebug::LogError("failed to reach the hold'em local server: none is running");
            return;
        }
        server->Client2Server(id, ms, ob);
    }
};

// Connects whichever owner is current when the entry flow asks.
class Starter : public enter::IWebEntryConnect {
public:
    // Bound to the one owner passed in. If that owner has been freed by the time the entry flow
    // connects, EntryConnect does nothing.
    explicit Starter(std::weak_ptr<TexasWeb> web) : mWeb(std::move(web)) {}
    void EntryConnect() override {
        if (std::shared_ptr<TexasWeb> web = mWeb.lock()) web->EntryConnect();
    }

private:
    std::weak_ptr<TexasWeb> mWeb;
};

// Missing table data counts as not quit, so a connection may be made before the data exists.
bool TableQuit() {
    const TexasData* data = TexasDataUtil::mData();
    return data && data->mIsQuit;
}

}  // namespace

void TexasWeb::SetConnectionMaker(ConnectionMaker maker) {
    ENGINE_SLOT_STATIC(TexasWeb, SetConnectionMaker, maker);
     Maker() = std::move(maker); }

void TexasWeb::SetLocalServerSource(LocalServerSource source) {
    ENGINE_SLOT_STATIC(TexasWeb, SetLocalServerSource, source);
     Source() = std::move(source); }

TexasWeb::TexasWeb() {
    // The local server setting wins over a maker: with the setting at 1 and a maker set, the local
    // server is used; at 0 the maker is used, and without a maker a web socket. Each gets a bare
    // `this`, since weak_from_this is still empty inside a constructor.
    if (GinEntryUtil::LocalServerSetting() > 0.f)
        mWeb = std::make_shared<WarpLocalServerWeb>(this, std::make_shared<ForwardServer>());
    else if (Maker())
        mWeb = Maker()(this);
    else
        mWeb = std::make_shared<WebSocketConnect>(this);
    ENGINE_SLOT_CTOR_AFTER(TexasWeb);
}

// The comparison with the current game connection matters when a replaced owner is freed late: its
// connection is no longer in the slot, so the newer one stays open.
TexasWeb::~TexasWeb() {
    // A connection never outlives its owner in the game-connection slot.
    if (mWeb && !NetMgr::isRelaseIns() && NetMgr::Instance().GetGameWeb() == mWeb) NetMgr::Instance().CloseGameWeb();
}

std::shared_ptr<TexasWeb> TexasWeb::Create() {
    ENGINE_SLOT_STATIC(TexasWeb, Create);
    std::shared_ptr<TexasWeb> owner(new TexasWeb());
    // Closes the connection before (its close action parks its owner), then this one is current.
    NetMgr::Instance().SetGameWeb(owner->mWeb);
    // Empty if the close action has already cleared the slot. An owner still found here is parked
    // instead of destroyed, because this call may come from inside it.
    if (std::shared_ptr<TexasWeb> old = std::exchange(Held(), owner)) TexasTablePark::Park(std::move(old));
    std::weak_ptr<TexasWeb> weak = owner;
    // Added after SetGameWeb, as that call closes the previous connection and would otherwise meet
    // this action too early. The weak pointer keeps the stored action from holding its owner
    // alive.
    NetMgr::Instance().AddGameWebCloseAc([weak] {
        std::shared_ptr<TexasWeb> closed = weak.lock();
        if (!closed) return;
        // Cleared only if it still names this owner, so a late close does not drop a newer one.
        if (Held() == closed) Held().reset();
        // It may be inside one of its own calls (a reconnect): freed at the frame's end.
        TexasTablePark::Park(std::move(closed));
    });
    return owner;
}

std::shared_ptr<TexasWeb> TexasWeb::Current() {
    ENGINE_SLOT_STATIC(TexasWeb, Current);
     return Held(); }

// Has a side effect: Create makes a new owner current and displaces the one before. The starter
// holds it weakly, so Held() is what keeps it alive.
std::unique_ptr<enter::IWebEntryConnect> TexasWeb::MakeStarter() {
    ENGINE_SLOT_STATIC(TexasWeb, MakeStarter);
     return std::make_unique<Starter>(Create()); }

void TexasWeb::ResetForTests() {
    // Drops the owner at once instead of parking it.
    Held().reset();
    Maker() = nullptr;
    Source() = nullptr;
}

void TexasWeb::EntryConnect() {
    ENGINE_SLOT(TexasWeb, EntryConnect);
    // A table that has already left (its view could not be made) connects nowhere.
    if (TableQuit()) return;
    if (mWeb) mWeb->Connect();
}

void TexasWeb::SendNetMsg(eMsgId ms, const google::protobuf::Message* ob) {
    ENGINE_SLOT(TexasWeb, SendNetMsg, ms, ob);
    if (mWeb) mWeb->SendMsg(ms, ob);
}

bool TexasWeb::OnReConnect() {
    ENGINE_SLOT(TexasWeb, OnReConnect);
    // Closing the connection below clears Held(), so this reference keeps the object alive until
    // the method returns.
    std::shared_ptr<TexasWeb> keep = weak_from_this().lock();
    if (!NetReconnectControl::Instance().CanReconnect(kUniqueName)) {
        CustomDebug::LogWarning("failed to reconnect the hold'em table: the third reconnect in a row leaves it");
        TexasNetSystem::QuitTable();
        return false;
    }
    // Taken before the teardown, so the old table's own game-over and quit actions can still run
    // on it after the connection has closed.
    std::shared_ptr<TexasData> old = TexasDataUtil::Shared();
    MsgMgr::Instance().SendMsg(0, eMsg::eGameOver, {});
    NetMgr::Instance().CloseGameWeb();
    if (old) {
        TexasHelper::DoAllAction(*old, eTexasActionName::eGameOver);
        TexasHelper::DoAllAction(*old, eTexasActionName::eGameQuit);
    }
    UIManager& ui = UIManager::Instance();
    ui.CloseView("poker_view");
    if (auto opened = ui.OpenView(GinEntryUtil::kMainLobbyView); !opened)
        CustomDebug::LogError("failed to open the lobby: " + opened.error().message);
    TexasEntry entry;
    // Creates the new owner and must come after the old connection and view are gone. The starter
    // is passed on by reference, so it stays in a local variable throughout EnterGame.
    std::unique_ptr<enter::IWebEntryConnect> web = MakeStarter();
    enter::WarpEntry::EnterGame(entry, *web);
    // False after a successful rebuild too: the table now runs on the new owner, not on this one.
    return false;
}

eMsgId TexasWeb::GetS2CHeart() {
    ENGINE_SLOT(TexasWeb, GetS2CHeart);
     return eMsgId::CMD_S2C_GAME_KEEPALIVE; }

std::string TexasWeb::GetHost() {
    ENGINE_SLOT(TexasWeb, GetHost);
    // Without a match reply there is no ip or port to build from, so the host is an empty string
    // and the error is logged.
    const auto& match = GinEntryUtil::mMatchInfo();
    if (!match) {
        CustomDebug::LogError("failed to address the hold'em table: there is no match reply");
        return {};
    }
    return GinEntryUtil::GameAddress(match->ip(), match->port());
}

void TexasWeb::OnConnectSuc() {
    ENGINE_SLOT(TexasWeb, OnConnectSuc);
    std::shared_ptr<TexasWeb> keep = weak_from_this().lock();
    if (TableQuit()) return;
    // HasInstance is asked first so that the lobby is not touched when it does not exist; the
    // request is then built with a null player.
    const common::PlayerInfo* player = GameLobby::HasInstance() ? GameLobby::Instance().Player() : nullptr;
    // The token travels on the game connection only; the request is never logged.
    game::EnterGame enter = GinControllerUtil::EnterRequest(GinEntryUtil::mMatchInfo(), player);
    SendNetMsg(eMsgId::CMD_C2S_GAME_ENTER, &enter);
}

std::string TexasWeb::GetWebUniqueName() {
    ENGINE_SLOT(TexasWeb, GetWebUniqueName);
     return kUniqueName; }

void TexasWeb::TryTimeOutCallBack() {
    ENGINE_SLOT(TexasWeb, TryTimeOutCallBack);
    }

void TexasWeb::CallState(int state) {
    ENGINE_SLOT(TexasWeb, CallState, state);
     (void)state; }

}  // namespace poke
