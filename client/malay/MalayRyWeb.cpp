// The Malay table's connection owner: its transport, the enter request on
// every open and the way back to the lobby when the connection fails.
#include "client/malay/MalayRyWeb.h"

#include <utility>

#include "client/core/CustomDebug.h"
#include "client/core/MainThreadActionHandle.h"
#include "client/core/MsgMgr.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/localserver/MalayRyPokerServerWeb.h"
#include "client/malay/MalayRyCardValue.h"
#include "client/malay/MalayRyData.h"
#include "client/malay/MalayRyEntry.h"
#include "client/malay/MalayRyStageMgrSystem.h"
#include "client/malay/MalayRyTutorialSeam.h"
#include "client/net/NetMgr.h"
#include "client/net/NetReconnectControl.h"
#include "client/net/WebSocketConnect.h"
#include "client/table/GinControllerUtil.h"
#include "game.pb.h"

namespace poke {

namespace {

MalayRyWeb::ConnectionMaker& Connection() {
    static MalayRyWeb::ConnectionMaker maker;
    return maker;
}

std::shared_ptr<MalayRyWeb>& Owner() {
    static std::shared_ptr<MalayRyWeb> owner;
    return owner;
}

void PlayStage(eMalayRyStage stage) {
    MsgMgr::Instance().SendMsg(0, eMsg::ePlayStage, static_cast<int32_t>(stage));
}

// Connects whichever owner is current when the entry flow asks.
class Starter : public enter::IWebEntryConnect {
public:
    explicit Starter(std::weak_ptr<MalayRyWeb> web) : mWeb(std::move(web)) {}
    void EntryConnect() override {
        if (std::shared_ptr<MalayRyWeb> web = mWeb.lock()) web->EntryConnect();
    }

private:
    std::weak_ptr<MalayRyWeb> mWeb;
};

}  // namespace

void MalayRyWeb::SetConnectionMaker(ConnectionMaker maker) {
    ENGINE_SLOT_STATIC(MalayRyWeb, SetConnectionMaker, maker);
    Connection() = std::move(maker);
}

MalayRyWeb::MalayRyWeb() { ENGINE_SLOT_CTOR(MalayRyWeb); }

MalayRyWeb::~MalayRyWeb() {
    // The transport goes while its owner is still whole.
    mWeb_.reset();
}

std::shared_ptr<MalayRyWeb> MalayRyWeb::Make() {
    ENGINE_SLOT_STATIC(MalayRyWeb, Make);
    std::shared_ptr<MalayRyWeb> web(new MalayRyWeb());
    // The owner before may be in one of its own calls (a reconnect): it is freed afterwards.
    if (std::shared_ptr<MalayRyWeb> old = std::exchange(Owner(), web))
        MainThreadActionHandle::AddAction([old]() mutable { old.reset(); });
    web->ChooseTransport();
    return web;
}

MalayRyWeb* MalayRyWeb::Current() {
    ENGINE_SLOT_STATIC(MalayRyWeb, Current);
    return Owner().get();
}

std::unique_ptr<enter::IWebEntryConnect> MalayRyWeb::MakeStarter() {
    ENGINE_SLOT_STATIC(MalayRyWeb, MakeStarter);
    return std::make_unique<Starter>(Make());
}

void MalayRyWeb::ResetForTests() {
    Owner().reset();
    Connection() = nullptr;
}

void MalayRyWeb::ChooseTransport() {
    ENGINE_SLOT(MalayRyWeb, ChooseTransport);
    const MalayRyTutorialSeam& tutorial = MalayRyTutorialSeam::Get();
    if (tutorial.Running()) {
        mWeb_ = tutorial.tutorialServer ? tutorial.tutorialServer(this) : nullptr;
        // Acted on when the entry has built the table (EntryConnect).
        mBindFailed_ = mWeb_ == nullptr;
    } else if (MalayRyCardValue::LocalServerSetting() >= 0.f) {
        mWeb_ = MalayRyPokerServerWeb::Make(this);
    } else if (Connection()) {
        mWeb_ = Connection()(this);
    } else {
        mWeb_ = std::make_shared<WebSocketConnect>(this);
    }
    NetMgr::Instance().SetGameWeb(mWeb_);
}

void MalayRyWeb::EntryConnect() {
    ENGINE_SLOT(MalayRyWeb, EntryConnect);
    if (mBindFailed_) {
        CustomDebug::LogError("failed to open the Malay tutorial table: its tutorial server is missing");
        mBindFailed_ = false;
        // The tutorial ends and leaves through stage 5; a table still open is left here.
        if (const auto& end = MalayRyTutorialSeam::Get().endTutorial) end();
        const MalayRyData* data = MalayRyDataUtil::mData();
        if (data && data->mIsInGame) PlayStage(eMalayRyStage::eBack2Lobby);
        return;
    }
    if (mWeb_) mWeb_->Connect();
}

void MalayRyWeb::SendNetMsg(eMsgId ms, const google::protobuf::Message* ob) {
    ENGINE_SLOT(MalayRyWeb, SendNetMsg, ms, ob);
    if (mWeb_) mWeb_->SendMsg(ms, ob);
}

bool MalayRyWeb::OnReConnect() {
    ENGINE_SLOT(MalayRyWeb, OnReConnect);
    const MalayRyData* data = MalayRyDataUtil::mData();
    const bool four = data && data->mIsFourTable;
    PlayStage(eMalayRyStage::eBack2Lobby);
    if (!NetReconnectControl::Instance().CanReconnect(kUniqueName)) {
        CustomDebug::LogWarning("failed to reconnect the Malay table: the third attempt in a row stays in the lobby");
        return false;
    }
    // This owner is freed after this call returns.
    std::unique_ptr<MalayRyEntryBase> entry = MalayRyEntryBase::Make(four);
    std::shared_ptr<MalayRyWeb> web = Make();
    enter::WarpEntry::EnterGame(*entry, *web);
    return false;
}

eMsgId MalayRyWeb::GetS2CHeart() {
    ENGINE_SLOT(MalayRyWeb, GetS2CHeart);
    return eMsgId::CMD_S2C_GAME_KEEPALIVE;
}

std::string MalayRyWeb::GetHost() {
    ENGINE_SLOT(MalayRyWeb, GetHost);
    const std::optional<role::MatchRsp>& match = GinEntryUtil::mMatchInfo();
    if (!match) {
        CustomDebug::LogError("failed to address the Malay table: there is no match reply");
        return {};
    }
    return GinEntryUtil::GameAddress(match->ip(), match->port());
}

void MalayRyWeb::OnConnectSuc() {
    ENGINE_SLOT(MalayRyWeb, OnConnectSuc);
    NetReconnectControl::Instance().ConnectSuc(kUniqueName);
    const common::PlayerInfo* player = GameLobby::HasInstance() ? GameLobby::Instance().Player() : nullptr;
    // The token travels on the game connection only; the request is never logged.
    game::EnterGame enter = GinControllerUtil::EnterRequest(GinEntryUtil::mMatchInfo(), player);
    SendNetMsg(eMsgId::CMD_C2S_GAME_ENTER, &enter);
}

std::string MalayRyWeb::GetWebUniqueName() {
    ENGINE_SLOT(MalayRyWeb, GetWebUniqueName);
    return kUniqueName;
}

void MalayRyWeb::TryTimeOutCallBack() { ENGINE_SLOT(MalayRyWeb, TryTimeOutCallBack); }

void MalayRyWeb::CallState(int state) { ENGINE_SLOT(MalayRyWeb, CallState, state); }

}  // namespace poke
