#include "client/lobby/GameLobby.h"

#include <google/protobuf/message.h>

#include <algorithm>
#include <utility>

#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/lobby/HorseLampTips.h"
#include "client/net/NetMgr.h"
#include "client/net/WebSocketConnect.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/net/protocol/MsgIdTable.h"
#include "client/ui/widgets/SwitchBtn.h"
#include "engine/patch/PatchSlot.h"
#include "engine/time/Clock.h"
#include "engine/ui/widgets/RichText.h"
#include "role.pb.h"

namespace poke {

namespace {

constexpr const char* kTopHandler = "ResponseBroadTopMsg";
constexpr const char* kRewardHandler = "ResponseBroadRewardMsg";

// A repeat count comes from the server; past this it is a fault, and every
// copy would sit in memory until it has scrolled by.
constexpr int32_t kMaxShowTimes = 100;

int32_t ShowTimes(int32_t requested, const char* what) {
    if (requested > kMaxShowTimes) {
        CustomDebug::LogWarning(std::string("failed to show the ") + what + " " + std::to_string(requested) +
                                " times: shown " + std::to_string(kMaxShowTimes) + " times");
        return kMaxShowTimes;
    }
    return std::max<int32_t>(requested, 0);
}

}  // namespace

GameLobby::~GameLobby() {
    UnRegistHandlers();
}

void GameLobby::Init() {
    ENGINE_SLOT_OVERRIDE(GameLobby, poke::SingleBase, Init);
    RegistHandlers();
    // The settings switches sit below the lobby and report each use through it.
    SwitchBtn::SetReporter([](int32_t type) {
        role::HallOnclick report;
        report.set_onclicktype(type);
        Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_HALL_ONCLICK_LOG, &report);
    });
}

void GameLobby::ReleaseIns() {
    ENGINE_SLOT_OVERRIDE(GameLobby, poke::Singleton<poke::GameLobby>, ReleaseIns);
    UnRegistHandlers();
    Singleton<GameLobby>::ReleaseIns();
}

void GameLobby::RegistHandlers() {
    ENGINE_SLOT(GameLobby, RegistHandlers);
    NetMgr& net = NetMgr::Instance();
    net.RegistHandle(eMsgId::CMD_S2C_ROLE_BROAD_TOP_MESSAGE,
                     NetHandler(this, kTopHandler,
                                [](S2CMsgData d) {
                                    if (HasInstance()) Instance().ResponseBroadTopMsg(d);
                                }),
                     false);
    net.RegistHandle(eMsgId::CMD_S2C_ROLE_BROAD_REWARD_MESSAGE,
                     NetHandler(this, kRewardHandler,
                                [](S2CMsgData d) {
                                    if (HasInstance()) Instance().ResponseBroadRewardMsg(d);
                                }),
                     false);
    mHandlersRegistered_ = true;
}

void GameLobby::UnRegistHandlers() {
    ENGINE_SLOT(GameLobby, UnRegistHandlers);
    if (!mHandlersRegistered_) return;
    mHandlersRegistered_ = false;
    if (NetMgr::isRelaseIns()) return;
    NetMgr& net = NetMgr::Instance();
    net.UnRegistHandle(eMsgId::CMD_S2C_ROLE_BROAD_TOP_MESSAGE, NetHandleKey{this, kTopHandler});
    net.UnRegistHandle(eMsgId::CMD_S2C_ROLE_BROAD_REWARD_MESSAGE, NetHandleKey{this, kRewardHandler});
}

void GameLobby::SetLobbyWeb(std::shared_ptr<IWebFuction> web) {
    ENGINE_SLOT(GameLobby, SetLobbyWeb, web);
    mLobbyWeb_ = std::move(web);
}

void GameLobby::SendNetMsg(eMsgId ms, const google::protobuf::Message* ob) {
    ENGINE_SLOT_OVERLOAD(GameLobby, SendNetMsg, "(eMsgId,Messageptr)", ms, ob);
    if (!mLobbyWeb_) return;
    mLobbyWeb_->SendMsg(ms, ob);
}

void GameLobby::SendNetMsg(uint16_t id, std::string bytes) {
    ENGINE_SLOT_OVERLOAD(GameLobby, SendNetMsg, "(uint16_t,string)", id, bytes);
    if (!mLobbyWeb_) return;
    const auto ms = static_cast<eMsgId>(id);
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
    if (!MsgCodec::DecodeInto(ms, std::span<const uint8_t>(data, bytes.size()), *body)) return;
    mLobbyWeb_->SendMsg(ms, body.get());
}

void GameLobby::LobbyEnter() {
    ENGINE_SLOT(GameLobby, LobbyEnter);
    if (!mLobbyWeb_) mLobbyWeb_ = std::make_shared<WebSocketConnect>(this);
    mLobbyWeb_->Connect();
}

void GameLobby::RegistStateCallBack(std::function<void(int)> callBack) {
    ENGINE_SLOT(GameLobby, RegistStateCallBack, callBack);
    mWebStateCallBack_ = std::move(callBack);
}

void GameLobby::CallState(int state) {
    ENGINE_SLOT(GameLobby, CallState, state);
    // A copy: the callback may register another, or clear itself.
    std::function<void(int)> callBack = mWebStateCallBack_;
    if (callBack) callBack(state);
}

bool GameLobby::OnReConnect() {
    ENGINE_SLOT(GameLobby, OnReConnect);
    // Reconnecting comes with the role login; until then an attempt that
    // timed out is the end of this one.
    return false;
}

eMsgId GameLobby::GetS2CHeart() {
    ENGINE_SLOT(GameLobby, GetS2CHeart);
    return eMsgId::CMD_S2C_ROLE_KEEPALIVE;
}

std::string GameLobby::GetHost() {
    ENGINE_SLOT(GameLobby, GetHost);
    const common::AreaInfo& area = NetMgr::Instance().mLobbyArea;
    return "ws://" + area.ip() + ":" + std::to_string(area.port()) + "/logic";
}

void GameLobby::OnConnectSuc() {
    ENGINE_SLOT(GameLobby, OnConnectSuc);
}

std::string GameLobby::GetWebUniqueName() {
    ENGINE_SLOT(GameLobby, GetWebUniqueName);
    return "LobbyNet_____";
}

void GameLobby::TryTimeOutCallBack() {
    ENGINE_SLOT(GameLobby, TryTimeOutCallBack);
}

std::string GameLobby::GetTimeSpan() {
    ENGINE_SLOT_STATIC(GameLobby, GetTimeSpan);
    return std::to_string(engine::Clock::Instance().UtcNowMs());
}

void GameLobby::ResponseBroadTopMsg(const S2CMsgData& data) {
    ENGINE_SLOT(GameLobby, ResponseBroadTopMsg, data);
    auto decoded = MsgCodec::Decode<role::BroadTopMessage>(data.ms, data.ob.Span());
    if (!decoded) return;
    const role::BroadTopMessage& msg = decoded.value();
    // Another player's or the operator's text: shown as it stands, never as mark-up.
    const std::string text = engine::RichText::Escape(msg.message());
    const int32_t times = ShowTimes(msg.times(), "top message");
    for (int32_t i = 0; i < times; ++i) HorseLampTips::Open(text);
}

void GameLobby::ResponseBroadRewardMsg(const S2CMsgData& data) {
    ENGINE_SLOT(GameLobby, ResponseBroadRewardMsg, data);
    auto decoded = MsgCodec::Decode<role::BroadPramInfo>(data.ms, data.ob.Span());
    if (!decoded) return;
    const role::BroadPramInfo& msg = decoded.value();
    if (msg.para_size() == 0) return;
    std::string text = Localization::GetStr(msg.para(0));
    if (msg.para_size() > 1) {
        std::vector<std::string> args;
        args.reserve(static_cast<size_t>(msg.para_size() - 1));
        for (int i = 1; i < msg.para_size(); ++i) args.push_back(engine::RichText::Escape(msg.para(i)));
        text = CompositeFormat(text, args);
    }
    const int32_t times = ShowTimes(msg.showtimes(), "reward broadcast");
    for (int32_t i = 0; i < times; ++i) HorseLampTips::Open(text);
}

}  // namespace poke
