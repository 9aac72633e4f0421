#include "engine/patch/PatchSlot.h"
#include "engine/lua/LuaProto.h"
#include "client/net/WebSocketConnect.h"

#include <google/protobuf/message.h>

#include "client/core/CustomDebug.h"
#include "client/net/NetMgr.h"
#include "client/net/NetUi.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/net/protocol/MsgIdTable.h"
#include "engine/routine/DelayedCall.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"

namespace poke {

namespace {}  // namespace

namespace {
std::string IdName(eMsgId id) {
    std::string_view name = MsgIdTable::Name(static_cast<int>(id));
    return name.empty() ? std::to_string(static_cast<int>(id)) : std::string(name);
}
double Now() { return engine::Clock::Instance().Now(); }
constexpr const char* kPairInfo = "webSoket";
}  // namespace

WebSocketConnect::WebSocketConnect(IWebConfig* config) : mWebConfig_(config), mHooks_(std::make_shared<WebHooks>()) {
    ENGINE_PATCH_CTOR("WebSocketConnect.ctor", *this, config);
    if (!config) CustomDebug::LogError("初始化WebSocketConnect的时候传入的IWebConfig为空");
    mMessages_ = std::make_shared<InboundQueue>();
    mHook_ = engine::Engine::Instance().AddHook(engine::FramePhase::Routines, [this] { Step(); });
}

WebSocketConnect::~WebSocketConnect() {
    engine::Engine::Instance().RemoveHook(mHook_);
    mAlive_.reset();
    mBuildConnectCheck_.reset();
    CloseWeb();
}

const std::string& WebSocketConnect::mId() {
    ENGINE_PATCH("WebSocketConnect.mId", ([](poke::WebSocketConnect& s_) -> decltype(auto) {
                     return s_.poke::WebSocketConnect::mId();
                 }),
                 *this);
    if (mId_.empty()) {
        std::string name = mWebConfig_ ? mWebConfig_->GetWebUniqueName() : std::string();
        mId_ = name + "buildConnect" + std::to_string(Now());
    }
    return mId_;
}

void WebSocketConnect::ShowBuildMask(bool show) {
    ENGINE_PATCH("WebSocketConnect.ShowBuildMask",
                 ([](poke::WebSocketConnect& s_, bool a0_) -> decltype(auto) {
                     return s_.poke::WebSocketConnect::ShowBuildMask(a0_);
                 }),
                 *this, show);
    NetUi::ShowMask(mId(), mId(), show);
}

void WebSocketConnect::ShowPairMask(bool show) {
    ENGINE_PATCH("WebSocketConnect.ShowPairMask",
                 ([](poke::WebSocketConnect& s_, bool a0_) -> decltype(auto) {
                     return s_.poke::WebSocketConnect::ShowPairMask(a0_);
                 }),
                 *this, show);
    if (!mWebConfig_) return;
    // The owner's name is fixed; asked once, it is kept for the frames that hide the mask.
    if (mUniqueName_.empty()) mUniqueName_ = mWebConfig_->GetWebUniqueName();
    NetUi::ShowMask(mUniqueName_, kPairInfo, show);
}

void WebSocketConnect::ReportState(int state) {
    ENGINE_PATCH("WebSocketConnect.ReportState", ([](poke::WebSocketConnect& s_, int a0_) -> decltype(auto) {
                     return s_.poke::WebSocketConnect::ReportState(a0_);
                 }),
                 *this, state);
    if (auto* cb = dynamic_cast<IWebStateCallBack*>(mWebConfig_)) cb->CallState(state);
}

void WebSocketConnect::Connect() {
    ENGINE_PATCH("WebSocketConnect.Connect", ([](poke::WebSocketConnect& s_) -> decltype(auto) {
                     return s_.poke::WebSocketConnect::Connect();
                 }),
                 *this);
    if (!mWebConfig_) return;
    ++mNowTry_;
    mBuildConnectCheck_ = Now() + mBuildConnectTimeOut_;
    ShowBuildMask(true);

    CloseWeb();
    auto& world = engine::World::Instance();
    engine::GameObject* ob = world.CreateObject(mWebConfig_->GetWebUniqueName());
    world.DontDestroyOnLoad(ob);
    WebSocketMono* mono = ob->AddComponent<WebSocketMono>();
    mWeb_ = engine::Handle<WebSocketMono>(mono);
    mono->Init(mWebConfig_->GetHost(), 0);
    mono->Connect();
    mCheckConnect_ = true;
    mCheckHeart_ = true;
}

void WebSocketConnect::Step() {
    ENGINE_PATCH("WebSocketConnect.Step", ([](poke::WebSocketConnect& s_) -> decltype(auto) {
                     return s_.poke::WebSocketConnect::Step();
                 }),
                 *this);
    std::weak_ptr<void> alive = mAlive_;
    if (mBuildConnectCheck_ && Now() >= *mBuildConnectCheck_) {
        mBuildConnectCheck_.reset();
        TimeOutAction();
        if (alive.expired()) return;
    }
    WebSocketMono* web = mWeb_.Get();
    if (!web) {
        // Requests the socket object took with it can never be answered: they
        // still lapse, so their callbacks run and the mask goes.
        if (!mPairMsg_.empty()) ReSendStep();
        return;
    }
    if (mCheckConnect_ && web->IsConnect()) {
        mCheckConnect_ = false;
        ConnectSuc();
        if (alive.expired() || mWeb_.Get() != web) return;
    }
    ReSendStep();
    if (mCheckHeart_ && web->HeartWrong()) {
        mCheckHeart_ = false;
        AsyClose();
        if (mWebConfig_) mWebConfig_->OnReConnect();
        return;
    }
    DoMessageStep();
}

void WebSocketConnect::ConnectSuc() {
    ENGINE_PATCH("WebSocketConnect.ConnectSuc", ([](poke::WebSocketConnect& s_) -> decltype(auto) {
                     return s_.poke::WebSocketConnect::ConnectSuc();
                 }),
                 *this);
    {
        std::lock_guard lock(mMessages_->mMul_);
        mMessages_->items.clear();
        mMessages_->items.reserve(50);
        mMessages_->spare.clear();
        mMessages_->queued.store(0);
        mMessages_->exists = true;
    }
    WebSocketMono* web = mWeb_.Get();
    const eMsgId heartId = mWebConfig_->GetS2CHeart();
    std::shared_ptr<InboundQueue> queue = mMessages_;
    std::shared_ptr<WebHooks> hooks = mHooks_;
    // The heartbeat of this socket object, filled in by AddHeart.
    auto heartSlot = std::make_shared<std::pair<std::mutex, std::shared_ptr<HeartCore>>>();
    mHeartSlot_ = heartSlot;
    web->SetOnMessage([queue, hooks, heartSlot, heartId](S2CMsgData&& frame) {
        if (frame.ms == heartId) {
            std::shared_ptr<HeartCore> heart;
            {
                std::lock_guard lock(heartSlot->first);
                heart = heartSlot->second;
            }
            if (heart) heart->OnReply(frame);
            return;
        }
        std::lock_guard lock(queue->mMul_);
        queue->items.push_back(std::move(frame));
        queue->queued.store(queue->items.size(), std::memory_order_release);
        if (auto hook = hooks->Get()) hook(queue->items.back());
    });
    mWebConfig_->OnConnectSuc();
}

void WebSocketConnect::TimeOutAction() {
    ENGINE_PATCH("WebSocketConnect.TimeOutAction", ([](poke::WebSocketConnect& s_) -> decltype(auto) {
                     return s_.poke::WebSocketConnect::TimeOutAction();
                 }),
                 *this);
    if (!mWebConfig_) return;
    std::weak_ptr<void> alive = mAlive_;
    if (mNowTry_ > mTryTime_) {
        mNowTry_ = 0;
        Close();
        mWebConfig_->TryTimeOutCallBack();
        if (alive.expired()) return;
        ReportState(1);
        return;
    }
    if (!mWebConfig_->OnReConnect()) {
        if (alive.expired()) return;
        ShowBuildMask(false);
        return;
    }
    if (alive.expired()) return;
    ReportState(1);
}

bool WebSocketConnect::BeginHeart() {
    ENGINE_PATCH("WebSocketConnect.BeginHeart", ([](poke::WebSocketConnect& s_) -> decltype(auto) {
                     return s_.poke::WebSocketConnect::BeginHeart();
                 }),
                 *this);
    mNowTry_ = 0;
    ReportState(0);
    mBuildConnectCheck_.reset();
    ShowBuildMask(false);
    if (HeartBase* old = mHeart_.Get()) {
        engine::World::Instance().Destroy(old);
        mHeart_.Reset();
    }
    if (!mWeb_.Get()) {
        CustomDebug::LogError("web is null! when add heart!");
        return false;
    }
    return true;
}

void WebSocketConnect::AttachHeart(HeartBase* heart) {
    ENGINE_PATCH("WebSocketConnect.AttachHeart",
                 ([](poke::WebSocketConnect& s_, poke::HeartBase* a0_) -> decltype(auto) {
                     return s_.poke::WebSocketConnect::AttachHeart(a0_);
                 }),
                 *this, heart);
    mHeart_ = engine::Handle<HeartBase>(heart);
    heart->SetWebSocketConnect(this);
    if (auto slot = mHeartSlot_.lock()) {
        std::lock_guard lock(slot->first);
        slot->second = heart->Core();
    }
    mWeb_.Get()->AddHeart(heart->Core());
}

void WebSocketConnect::SendMsg(eMsgId ms, const google::protobuf::Message* ob) {
    ENGINE_PATCH("WebSocketConnect.SendMsg(eMsgId,Messageptr)",
                 ([](poke::WebSocketConnect& s_, poke::eMsgId a0_, const google::protobuf::Message* a1_)
                      -> decltype(auto) { return s_.poke::WebSocketConnect::SendMsg(a0_, a1_); }),
                 *this, ms, ob);
    SendMsg(ms, ob, 1, {});
}

void WebSocketConnect::SendMsg(eMsgId ms, const google::protobuf::Message* ob, int tryTime,
                               std::function<void()> failCallBack) {
    ENGINE_PATCH("WebSocketConnect.SendMsg(eMsgId,Messageptr,int,function<void()>)",
                 ([](poke::WebSocketConnect& s_, poke::eMsgId a0_, const google::protobuf::Message* a1_,
                     int a2_, std::function<void()> a3_) -> decltype(auto) {
                     return s_.poke::WebSocketConnect::SendMsg(a0_, a1_, a2_, std::move(a3_));
                 }),
                 *this, ms, ob, tryTime, failCallBack);
    SendMsg(ms, ob, NetMgr::GetSessionId(), tryTime, std::move(failCallBack));
}

void WebSocketConnect::SendMsg(eMsgId ms, const google::protobuf::Message* ob, uint32_t session, int tryTime,
                               std::function<void()> failCallBack) {
    ENGINE_PATCH("WebSocketConnect.SendMsg(eMsgId,Messageptr,uint32_t,int,function<void()>)",
                 ([](poke::WebSocketConnect& s_, poke::eMsgId a0_, const google::protobuf::Message* a1_,
                     uint32_t a2_, int a3_, std::function<void()> a4_) -> decltype(auto) {
                     return s_.poke::WebSocketConnect::SendMsg(a0_, a1_, a2_, a3_, std::move(a4_));
                 }),
                 *this, ms, ob, session, tryTime, failCallBack);
    WebSocketMono* web = mWeb_.Get();
    if (!web) return;
    if (ob && !NetMgr::ContainPairMsg(ms)) {
        // The common case: header and body encoded into one buffer.
        if (web->Shared()) WebSocketMono::SendFrameOn(*web->Shared(), mHooks_.get(), ms, MsgCodec::EncodeFrame(ms, *ob, session));
        return;
    }
    std::vector<uint8_t> body = ob ? MsgCodec::EncodeBody(*ob) : std::vector<uint8_t>();
    SendBytes(ms, std::move(body), session, tryTime, std::move(failCallBack));
}

void WebSocketConnect::SendMsg(eMsgId ms, const std::vector<uint8_t>& bts) {
    ENGINE_PATCH(
        "WebSocketConnect.SendMsg(eMsgId,vector<uint8_t>)",
        ([](poke::WebSocketConnect& s_, poke::eMsgId a0_, const std::vector<uint8_t>& a1_) -> decltype(auto) {
            return s_.poke::WebSocketConnect::SendMsg(a0_, a1_);
        }),
        *this, ms, bts);
    SendBytes(ms, bts, NetMgr::GetSessionId(), 1, {});
}

void WebSocketConnect::SendBytes(eMsgId ms, std::vector<uint8_t> bts, uint32_t session, int tryTime,
                                 std::function<void()> failCallBack) {
    ENGINE_PATCH("WebSocketConnect.SendBytes",
                 ([](poke::WebSocketConnect& s_, poke::eMsgId a0_, std::vector<uint8_t> a1_, uint32_t a2_,
                     int a3_, std::function<void()> a4_) -> decltype(auto) {
                     return s_.poke::WebSocketConnect::SendBytes(a0_, std::move(a1_), a2_, a3_,
                                                                 std::move(a4_));
                 }),
                 *this, ms, bts, session, tryTime, failCallBack);
    WebSocketMono* web = mWeb_.Get();
    if (!web) return;
    if (NetMgr::ContainPairMsg(ms)) {
        PairMsgData pair;
        pair.mC2S = ms;
        pair.mS2C = NetMgr::GetPairSeverMs(ms);
        pair.mSession = session;
        pair.mBts = bts;
        pair.mReTryTime = pair.mRemainTryTime = tryTime;
        pair.mCheckTime = Now() + mRetryTimeDelay;
        pair.mFailCallBack = std::move(failCallBack);
        mPairMsg_.push_back(std::move(pair));
        ShowPairMask(true);
    }
    if (web->Shared()) WebSocketMono::SendOn(*web->Shared(), mHooks_.get(), ms, bts, session);
}

void WebSocketConnect::ReSendStep() {
    ENGINE_PATCH("WebSocketConnect.ReSendStep", ([](poke::WebSocketConnect& s_) -> decltype(auto) {
                     return s_.poke::WebSocketConnect::ReSendStep();
                 }),
                 *this);
    std::weak_ptr<void> alive = mAlive_;
    while (!mPairMsg_.empty() && mPairMsg_.front().mRemainTryTime <= 0) {
        PairMsgData dropped = std::move(mPairMsg_.front());
        mPairMsg_.erase(mPairMsg_.begin());
        CustomDebug::LogFormat("{0}:尝试次数{1},被移除", IdName(dropped.mC2S), dropped.mReTryTime);
        if (dropped.mFailCallBack) {
            dropped.mFailCallBack();
            if (alive.expired()) return;
        }
    }
    if (!mPairMsg_.empty()) {
        PairMsgData& oldest = mPairMsg_.front();
        const double now = Now();
        if (now > oldest.mCheckTime) {
            --oldest.mRemainTryTime;
            oldest.mCheckTime = now + mRetryTimeDelay;
        }
    } else {
        ShowPairMask(false);
    }
}

void WebSocketConnect::RemovePair(eMsgId id) {
    ENGINE_PATCH("WebSocketConnect.RemovePair",
                 ([](poke::WebSocketConnect& s_, poke::eMsgId a0_) -> decltype(auto) {
                     return s_.poke::WebSocketConnect::RemovePair(a0_);
                 }),
                 *this, id);
    if (!mPairMsg_.empty() && mPairMsg_.front().mS2C == id) mPairMsg_.erase(mPairMsg_.begin());
}

void WebSocketConnect::DoMessageStep() {
    ENGINE_PATCH("WebSocketConnect.DoMessageStep", ([](poke::WebSocketConnect& s_) -> decltype(auto) {
                     return s_.poke::WebSocketConnect::DoMessageStep();
                 }),
                 *this);
    if (mMessages_->queued.load(std::memory_order_acquire) == 0) return;
    std::vector<S2CMsgData>& frames = mMessages_->spare;
    {
        std::lock_guard lock(mMessages_->mMul_);
        if (!mMessages_->exists || mMessages_->items.empty()) return;
        frames.swap(mMessages_->items);
        mMessages_->queued.store(0, std::memory_order_release);
    }
    NetMgr& mgr = NetMgr::Instance();
    for (const S2CMsgData& frame : frames) {
        RemovePair(frame.ms);
        mgr.AddServerMsg(frame);
    }
    frames.clear();
}

void WebSocketConnect::StopHeartThreadNow() {
    ENGINE_PATCH("WebSocketConnect.StopHeartThreadNow", ([](poke::WebSocketConnect& s_) -> decltype(auto) {
                     return s_.poke::WebSocketConnect::StopHeartThreadNow();
                 }),
                 *this);
    if (WebSocketMono* web = mWeb_.Get()) web->StopHeart();
}

void WebSocketConnect::AsyClose() {
    ENGINE_PATCH("WebSocketConnect.AsyClose", ([](poke::WebSocketConnect& s_) -> decltype(auto) {
                     return s_.poke::WebSocketConnect::AsyClose();
                 }),
                 *this);
    mBuildConnectCheck_.reset();
    ShowBuildMask(false);
    WebSocketMono* web = mWeb_.Get();
    if (web) {
        mCheckConnect_ = mCheckHeart_ = false;
        web->CloseOnMessage();
        web->SetOnMessage({});
        web->StopHeart();
        engine::GameObject* ob = web->gameObject();
        if (ob && !ob->IsDestroying()) {
            engine::Handle<WebSocketMono> handle(web);
            engine::DelayedCall::Schedule(
                0.1,
                [handle] {
                    if (WebSocketMono* m = handle.Get()) m->Close();
                },
                true, ob->handle());
        }
    }
    mWeb_.Reset();
    mHeart_.Reset();
    ReportState(3);
}

void WebSocketConnect::Close() {
    ENGINE_PATCH("WebSocketConnect.Close", ([](poke::WebSocketConnect& s_) -> decltype(auto) {
                     return s_.poke::WebSocketConnect::Close();
                 }),
                 *this);
    mBuildConnectCheck_.reset();
    ShowBuildMask(false);
    CloseWeb();
}

void WebSocketConnect::CloseWeb() {
    ENGINE_PATCH("WebSocketConnect.CloseWeb", ([](poke::WebSocketConnect& s_) -> decltype(auto) {
                     return s_.poke::WebSocketConnect::CloseWeb();
                 }),
                 *this);
    WebSocketMono* web = mWeb_.Get();
    if (!web) return;
    mCheckConnect_ = mCheckHeart_ = false;
    web->StopHeart();
    web->Close();
    mWeb_.Reset();
    mHeart_.Reset();
    ShowPairMask(false);
    ShowBuildMask(false);
}

void WebSocketConnect::ReConnect() {
    ENGINE_PATCH("WebSocketConnect.ReConnect", ([](poke::WebSocketConnect& s_) -> decltype(auto) {
                     return s_.poke::WebSocketConnect::ReConnect();
                 }),
                 *this);
    CustomDebug::Log((mWebConfig_ ? mWebConfig_->GetWebUniqueName() : std::string()) + ":重新连接");
    mPairMsg_.clear();
    Close();
    ShowPairMask(false);
    Connect();
}

bool WebSocketConnect::NeedMaskControl() const {
    ENGINE_PATCH("WebSocketConnect.NeedMaskControl", ([](const poke::WebSocketConnect& s_) -> decltype(auto) {
                     return s_.poke::WebSocketConnect::NeedMaskControl();
                 }),
                 *this);
    WebSocketMono* web = mWeb_.Get();
    return !web || !web->IsConnect() || !mPairMsg_.empty();
}

IWebFuction::GetMsgHook WebSocketConnect::mGetMsgHook() const {
    ENGINE_PATCH("WebSocketConnect.mGetMsgHook() const",
                 ([](const poke::WebSocketConnect& s_) -> decltype(auto) {
                     return s_.poke::WebSocketConnect::mGetMsgHook();
                 }),
                 *this);
    return mHooks_->Get();
}

void WebSocketConnect::mGetMsgHook(GetMsgHook hook) {
    ENGINE_PATCH("WebSocketConnect.mGetMsgHook(GetMsgHook)",
                 ([](poke::WebSocketConnect& s_, poke::IWebFuction::GetMsgHook a0_) -> decltype(auto) {
                     return s_.poke::WebSocketConnect::mGetMsgHook(std::move(a0_));
                 }),
                 *this, hook);
    std::lock_guard lock(mHooks_->mutex);
    mHooks_->get = std::move(hook);
}

IWebFuction::SendMsgHook WebSocketConnect::mSendMsgHook() const {
    ENGINE_PATCH("WebSocketConnect.mSendMsgHook() const",
                 ([](const poke::WebSocketConnect& s_) -> decltype(auto) {
                     return s_.poke::WebSocketConnect::mSendMsgHook();
                 }),
                 *this);
    return mHooks_->Send();
}

void WebSocketConnect::mSendMsgHook(SendMsgHook hook) {
    ENGINE_PATCH("WebSocketConnect.mSendMsgHook(SendMsgHook)",
                 ([](poke::WebSocketConnect& s_, poke::IWebFuction::SendMsgHook a0_) -> decltype(auto) {
                     return s_.poke::WebSocketConnect::mSendMsgHook(std::move(a0_));
                 }),
                 *this, hook);
    std::lock_guard lock(mHooks_->mutex);
    mHooks_->send = std::move(hook);
}

}  // namespace poke
