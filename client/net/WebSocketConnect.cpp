/*
 * Runs one server connection from a per-frame hook: Connect makes a socket object and arms a
 * time-out, and Step then watches for the opening, a bad stream, a lost heartbeat and the stream's
 * end. Received frames pass through a queue shared with the socket's receiver until Step hands
 * them to NetMgr; heartbeat replies bypass it. BeginHeart marks the connection as confirmed;
 * before that, a failure waits for the time-out, which asks the owner to reconnect or gives up.
 * Owner callbacks may destroy this object, and a weak copy of mAlive_ taken beforehand tells
 * whether that happened.
 */
#include "engine/patch/PatchSlot.h"
#include "engine/lua/LuaProto.h"
#include "client/net/WebSocketConnect.h"

#include <google/protobuf/message.h>

#include "client/core/CustomDebug.h"
#include "client/net/NetMgr.h"
#include "client/net/NetUi.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/net/protocol/MsgIdTable.h"
#include "engine/platform/Log.h"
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

// A null config is logged and construction goes on; Connect then returns at once, so such an
// object never gets a socket.
WebSocketConnect::WebSocketConnect(IWebConfig* config) : mWebConfig_(config), mHooks_(std::make_shared<WebHooks>()) {
    ENGINE_SLOT_CTOR(WebSocketConnect, config);
    if (!config) CustomDebug::LogError("初始化WebSocketConnect的时候传入的IWebConfig为空");
    mMessages_ = std::make_shared<InboundQueue>();
    mHook_ = engine::Engine::Instance().AddHook(engine::FramePhase::Routines, [this] { Step(); });
}

WebSocketConnect::~WebSocketConnect() {
    // The hook captures this, so it goes first; after that no frame can enter Step on a
    // half-destroyed object.
    engine::Engine::Instance().RemoveHook(mHook_);
    // Expires the weak tokens before CloseWeb runs, so code holding one sees the object as gone
    // from here on.
    mAlive_.reset();
    mBuildConnectCheck_.reset();
    CloseWeb();
}

const std::string& WebSocketConnect::mId() {
    ENGINE_SLOT(WebSocketConnect, mId);
    // Built once and kept, because it contains the time: a mask must be hidden under the same key
    // it was shown with, and a rebuilt id would differ.
    if (mId_.empty()) {
        std::string name = mWebConfig_ ? mWebConfig_->GetWebUniqueName() : std::string();
        mId_ = name + "buildConnect" + std::to_string(Now());
    }
    return mId_;
}

void WebSocketConnect::ShowBuildMask(bool show) {
    ENGINE_SLOT(WebSocketConnect, ShowBuildMask, show);
    NetUi::ShowMask(mId(), mId(), show);
}

void WebSocketConnect::ShowPairMask(bool show) {
    ENGINE_SLOT(WebSocketConnect, ShowPairMask, show);
    if (!mWebConfig_) return;
    // The owner's name is fixed; asked once, it is kept for the frames that hide the mask.
    if (mUniqueName_.empty()) mUniqueName_ = mWebConfig_->GetWebUniqueName();
    NetUi::ShowMask(mUniqueName_, kPairInfo, show);
}

// The states sent are 0 when the heartbeat begins, 1 after a time-out and 3 when AsyCloseWeb has
// let go of the socket. An owner that does not also implement IWebStateCallBack gets none; the
// cast yields null for it, as it does for a null config.
void WebSocketConnect::ReportState(int state) {
    ENGINE_SLOT(WebSocketConnect, ReportState, state);
    if (auto* cb = dynamic_cast<IWebStateCallBack*>(mWebConfig_)) cb->CallState(state);
}

void WebSocketConnect::Connect() {
    ENGINE_SLOT(WebSocketConnect, Connect);
    if (!mWebConfig_) return;
    ++mNowTry_;
    // Armed at the start of the attempt and stopped by BeginHeart, so the 10 s cover opening the
    // socket and whatever the owner does before it starts the heartbeat.
    mBuildConnectCheck_ = Now() + mBuildConnectTimeOut_;
    ShowBuildMask(true);

    // CloseWeb rather than CloseNow, which would also clear the time-out set just above.
    CloseWeb();
    // Repeated here because CloseWeb returns early when there is no socket object and then leaves
    // these two as they were.
    mConfirmed_ = false;
    mEndSeen_.reset();
    auto& world = engine::World::Instance();
    engine::GameObject* ob = world.CreateObject(mWebConfig_->GetWebUniqueName());
    world.DontDestroyOnLoad(ob);
    WebSocketMono* mono = ob->AddComponent<WebSocketMono>();
    mWeb_ = engine::Handle<WebSocketMono>(mono);
    mono->Init(mWebConfig_->GetHost(), 0);
    mono->Connect();
    // mCheckConnect_ stays set until Step first sees the socket open. mCheckHeart_ lets Step look
    // for failures and is cleared by the first one found, so a single failure is handled once.
    mCheckConnect_ = true;
    mCheckHeart_ = true;
}

void WebSocketConnect::Step() {
    ENGINE_SLOT(WebSocketConnect, Step);
    std::weak_ptr<void> alive = mAlive_;
    if (mBuildConnectCheck_ && Now() >= *mBuildConnectCheck_) {
        // Cleared before the action, since the owner may reconnect inside it and Connect then arms
        // a new time-out that must survive.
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
    // A socket that fails before it was ever seen open leaves mCheckConnect_ set. The stream-end
    // test below then stays off, and the attempt ends by its time-out.
    if (mCheckConnect_ && web->IsConnect()) {
        mCheckConnect_ = false;
        ConnectSuc();
        // OnConnectSuc may have closed or replaced the socket object, which would leave the local
        // pointer stale.
        if (alive.expired() || mWeb_.Get() != web) return;
    }
    ReSendStep();
    if (mCheckHeart_ && web->BadStream()) {
        // Cleared before FailAttempt so that the same bad stream is not counted again.
        mCheckHeart_ = false;
        FailAttempt("a frame header announced a length outside 12.." +
                    std::to_string(TcpConnectPack::kMaxFrameSize));
        return;
    }
    if (mCheckHeart_ && web->HeartWrong()) {
        mCheckHeart_ = false;
        AsyCloseWeb();
        // The state-3 report may have released the owner and this connection with it.
        if (alive.expired()) return;
        if (mWebConfig_) mWebConfig_->OnReConnect();
        return;
    }
    // Seen before the hand-off: everything the stream brought is queued by now.
    if (!mCheckConnect_ && mCheckHeart_ && !mEndSeen_ && web->StreamEnded()) mEndSeen_ = Now();
    DoMessageStep();
    // The break waits until the handlers have had the stream's last messages
    // (a kick, a settlement), within a bound in case dispatch is held.
    if (mEndSeen_ &&
        (NetMgr::Instance().UnhandledCount() == 0 || Now() - *mEndSeen_ >= kEndHandOffSeconds)) {
        StreamEnd();
    }
}

void WebSocketConnect::ForgetFailures() {
    ENGINE_SLOT(WebSocketConnect, ForgetFailures);
    mFailedRun_ = 0;
    mLastFailure_.reset();
}

// Counts a failure, drops the socket and leaves the next attempt to the time-out instead of
// reconnecting at once. The 60 s window runs from the latest failure, not from the first: failures
// at 0, 40 and 90 s have gaps of 40 and 50 s, so they form one run of 3.
void WebSocketConnect::FailAttempt(const std::string& why) {
    ENGINE_SLOT(WebSocketConnect, FailAttempt, why);
    const double now = Now();
    if (!mLastFailure_ || now - *mLastFailure_ >= kFailureRunSeconds) mFailedRun_ = 0;
    ++mFailedRun_;
    mLastFailure_ = now;
    const std::string name = mWebConfig_ ? mWebConfig_->GetWebUniqueName() : std::string();
    engine::Log::Fail("use the connection " + name,
                      why + " (failed attempt " + std::to_string(mFailedRun_) + "; the next waits for the time-out)");
    CloseWeb();
    // The attempt's time-out decides, as for an attempt that never opened;
    // a confirmed connection had its timer stopped, so it gets a new one.
    if (!mBuildConnectCheck_) mBuildConnectCheck_ = now + mBuildConnectTimeOut_;
    // CloseWeb hid the mask; it comes back for the wait until the time-out.
    ShowBuildMask(true);
}

// Decides between an immediate reconnect and a paced one. A confirmed connection whose last
// failure is 60 s or more ago, or that had none, reconnects now; if its stream ends again 20 s
// later, it goes through FailAttempt as failure 2 of the run.
void WebSocketConnect::StreamEnd() {
    ENGINE_SLOT(WebSocketConnect, StreamEnd);
    mEndSeen_.reset();
    mCheckHeart_ = false;
    const double now = Now();
    const bool inRun = mLastFailure_ && now - *mLastFailure_ < kFailureRunSeconds;
    // Before the owner confirmed the connection, or soon after an earlier
    // failure, it is a failed attempt: the time-out paces the next one.
    if (!mConfirmed_ || inRun) {
        FailAttempt("the server ended the stream");
        return;
    }
    // Set rather than incremented: this branch is reached outside a run, so the failure is the
    // first of a new one.
    mFailedRun_ = 1;
    mLastFailure_ = now;
    const std::string name = mWebConfig_ ? mWebConfig_->GetWebUniqueName() : std::string();
    engine::Log::Fail("keep the connection " + name, "the server ended the stream; reconnecting");
    // AsyCloseWeb reports state 3 to the owner, who may destroy this object in response.
    std::weak_ptr<void> alive = mAlive_;
    AsyCloseWeb();
    if (alive.expired()) return;
    if (mWebConfig_) mWebConfig_->OnReConnect();
}

// Empties the queue of what an earlier socket left, installs the receiver, then tells the owner.
// The receiver comes before OnConnectSuc so that answers to whatever the owner sends from there
// find it in place.
void WebSocketConnect::ConnectSuc() {
    ENGINE_SLOT(WebSocketConnect, ConnectSuc);
    {
        std::lock_guard lock(mMessages_->mMul_);
        mMessages_->items.clear();
        mMessages_->items.reserve(50);
        mMessages_->spare.clear();
        mMessages_->queued.store(0);
        mMessages_->bodyBytes = 0;
        mMessages_->overflowed = false;
        mMessages_->exists = true;
    }
    WebSocketMono* web = mWeb_.Get();
    const eMsgId heartId = mWebConfig_->GetS2CHeart();
    std::shared_ptr<InboundQueue> queue = mMessages_;
    std::shared_ptr<WebHooks> hooks = mHooks_;
    // The heartbeat of this socket object, filled in by AddHeart.
    auto heartSlot = std::make_shared<std::pair<std::mutex, std::shared_ptr<HeartCore>>>();
    // A weak reference: the receiver owns the slot, so clearing the receiver frees it and
    // AttachHeart can no longer fill the slot of a dropped socket.
    mHeartSlot_ = heartSlot;
    // Captures shared objects and not this, so a frame that arrives while the connection is being
    // destroyed still has a valid queue and hooks to work on.
    web->SetOnMessage([queue, hooks, heartSlot, heartId](S2CMsgData&& frame) {
        if (frame.ms == heartId) {
            std::shared_ptr<HeartCore> heart;
            {
                // The lock covers just the copy of the pointer; OnReply runs without it and keeps
                // the heartbeat alive through its own reference.
                std::lock_guard lock(heartSlot->first);
                heart = heartSlot->second;
            }
            if (heart) heart->OnReply(frame);
            return true;
        }
        std::lock_guard lock(queue->mMul_);
        // After an overflow further frames are refused until ConnectSuc resets the flag for a new
        // socket.
        if (queue->overflowed) return false;
        const size_t body = frame.ob.size();
        // The body test subtracts instead of adding, so a huge body cannot wrap the unsigned sum;
        // bodyBytes never exceeds the cap, so the difference cannot wrap either. With a cap of 100
        // and 90 queued, a body of 10 fits and one of 11 overflows.
        if (queue->items.size() >= InboundQueue::kMaxFrames ||
            body > InboundQueue::kMaxBodyBytes - queue->bodyBytes) {
            // A flooded connection is given up; what it queued goes with it, room included.
            queue->overflowed = true;
            std::vector<S2CMsgData>().swap(queue->items);
            queue->bodyBytes = 0;
            queue->queued.store(0, std::memory_order_release);
            return false;
        }
        queue->items.push_back(std::move(frame));
        queue->bodyBytes += body;
        queue->queued.store(queue->items.size(), std::memory_order_release);
        // Called with the queue lock held, which keeps the reference to the last element valid:
        // DoMessageStep cannot swap the vector meanwhile. A hook must therefore not wait for work
        // that needs this lock.
        if (auto hook = hooks->Get()) hook(queue->items.back());
        return true;
    });
    // Kept as the last statement because the owner may destroy this object here.
    mWebConfig_->OnConnectSuc();
}

// Either gives up or asks the owner for another attempt. If OnReConnect returns false the mask is
// hidden and no state is reported.
void WebSocketConnect::TimeOutAction() {
    ENGINE_SLOT(WebSocketConnect, TimeOutAction);
    if (!mWebConfig_) return;
    std::weak_ptr<void> alive = mAlive_;
    // With mTryTime_ at 2, time-outs of the first and second attempts ask for a reconnect; the
    // third finds mNowTry_ at 3 and gives up. mFailedRun_ has the same limit and catches
    // connections that get confirmed but keep failing.
    if (mNowTry_ > mTryTime_ || mFailedRun_ > mTryTime_) {
        // Close resets the run of failures but not this count, so it is cleared here to give a
        // later Connect its full number of tries.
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

// First half of AddHeart: ends the attempt successfully and clears away the previous heartbeat
// component. On false, AddHeart stops before it uses the socket object.
bool WebSocketConnect::BeginHeart() {
    ENGINE_SLOT(WebSocketConnect, BeginHeart);
    // mFailedRun_ is left alone on purpose of the count: reaching this point does not end a run,
    // only 60 s without a failure or a deliberate close does.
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
    mConfirmed_ = true;
    return true;
}

void WebSocketConnect::AttachHeart(HeartBase* heart) {
    ENGINE_SLOT(WebSocketConnect, AttachHeart, heart);
    mHeart_ = engine::Handle<HeartBase>(heart);
    heart->SetWebSocketConnect(this);
    // The slot is filled before the thread starts below, so the reply to the first heartbeat
    // already finds its HeartCore.
    if (auto slot = mHeartSlot_.lock()) {
        std::lock_guard lock(slot->first);
        slot->second = heart->Core();
    }
    mWeb_.Get()->AddHeart(heart->Core());
}

void WebSocketConnect::SendMsg(eMsgId ms, const google::protobuf::Message* ob) {
    ENGINE_SLOT_OVERLOAD(WebSocketConnect, SendMsg, "(eMsgId,Messageptr)", ms, ob);
    SendMsg(ms, ob, 1, {});
}

void WebSocketConnect::SendMsg(eMsgId ms, const google::protobuf::Message* ob, int tryTime,
                               std::function<void()> failCallBack) {
    ENGINE_SLOT_OVERLOAD(WebSocketConnect, SendMsg, "(eMsgId,Messageptr,int,function<void()>)", ms, ob, tryTime, failCallBack);
    SendMsg(ms, ob, NetMgr::GetSessionId(), tryTime, std::move(failCallBack));
}

// The other protobuf overloads end here, filling in one try and the current session where none is
// given. Without a socket object the message is dropped: no pair is recorded and failCallBack does
// not run.
void WebSocketConnect::SendMsg(eMsgId ms, const google::protobuf::Message* ob, uint32_t session, int tryTime,
                               std::function<void()> failCallBack) {
    ENGINE_SLOT_OVERLOAD(WebSocketConnect, SendMsg, "(eMsgId,Messageptr,uint32_t,int,function<void()>)", ms, ob, session, tryTime, failCallBack);
    WebSocketMono* web = mWeb_.Get();
    if (!web) return;
    if (ob && !NetMgr::ContainPairMsg(ms)) {
        // The common case: header and body encoded into one buffer.
        if (web->Shared()) WebSocketMono::SendFrameOn(*web->Shared(), mHooks_.get(), ms, MsgCodec::EncodeFrame(ms, *ob, session));
        return;
    }
    // Paired requests take this path because their body is stored with the pending entry; a null
    // message is sent with an empty body.
    std::vector<uint8_t> body = ob ? MsgCodec::EncodeBody(*ob) : std::vector<uint8_t>();
    SendBytes(ms, std::move(body), session, tryTime, std::move(failCallBack));
}

void WebSocketConnect::SendMsg(eMsgId ms, const std::vector<uint8_t>& bts) {
    ENGINE_SLOT_OVERLOAD(WebSocketConnect, SendMsg, "(eMsgId,vector<uint8_t>)", ms, bts);
    SendBytes(ms, bts, NetMgr::GetSessionId(), 1, {});
}

void WebSocketConnect::SendBytes(eMsgId ms, std::vector<uint8_t> bts, uint32_t session, int tryTime,
                                 std::function<void()> failCallBack) {
    ENGINE_SLOT(WebSocketConnect, SendBytes, ms, bts, session, tryTime, failCallBack);
    WebSocketMono* web = mWeb_.Get();
    if (!web) return;
    if (NetMgr::ContainPairMsg(ms)) {
        PairMsgData pair;
        pair.mC2S = ms;
        pair.mS2C = NetMgr::GetPairSeverMs(ms);
        pair.mSession = session;
        // A copy, not a move, since the same bytes are sent below.
        pair.mBts = bts;
        pair.mReTryTime = pair.mRemainTryTime = tryTime;
        pair.mCheckTime = Now() + mRetryTimeDelay;
        pair.mFailCallBack = std::move(failCallBack);
        mPairMsg_.push_back(std::move(pair));
        ShowPairMask(true);
    }
    if (web->Shared()) WebSocketMono::SendOn(*web->Shared(), mHooks_.get(), ms, bts, session);
}

// Lets paired requests lapse. With tryTime 1 and a request made at 0 s, the first frame after 5 s
// lowers the remaining count to 0, and the following frame removes the entry and runs its
// callback.
void WebSocketConnect::ReSendStep() {
    ENGINE_SLOT(WebSocketConnect, ReSendStep);
    std::weak_ptr<void> alive = mAlive_;
    while (!mPairMsg_.empty() && mPairMsg_.front().mRemainTryTime <= 0) {
        // Taken out of the list before the callback runs, because the callback may send another
        // paired request, which changes the vector, or destroy this object.
        PairMsgData dropped = std::move(mPairMsg_.front());
        mPairMsg_.erase(mPairMsg_.begin());
        CustomDebug::LogFormat("{0}:尝试次数{1},被移除", IdName(dropped.mC2S), dropped.mReTryTime);
        if (dropped.mFailCallBack) {
            dropped.mFailCallBack();
            if (alive.expired()) return;
        }
    }
    if (!mPairMsg_.empty()) {
        // The countdown applies to the oldest entry alone. A second request made at the same
        // moment keeps its own check time of 5 s, so once it moves to the front that time has
        // already passed and it is counted down in the same frame.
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
    ENGINE_SLOT(WebSocketConnect, RemovePair, id);
    // Replies are matched in request order: an id that belongs to a later entry removes nothing.
    if (!mPairMsg_.empty() && mPairMsg_.front().mS2C == id) mPairMsg_.erase(mPairMsg_.begin());
}

// Takes the whole queue in one swap and hands it over without the lock, so the receiver is blocked
// just for the swap and not while NetMgr takes the frames.
void WebSocketConnect::DoMessageStep() {
    ENGINE_SLOT(WebSocketConnect, DoMessageStep);
    // Spares idle frames the mutex. A frame queued right after this read is picked up by the next
    // Step.
    if (mMessages_->queued.load(std::memory_order_acquire) == 0) return;
    std::vector<S2CMsgData>& frames = mMessages_->spare;
    {
        std::lock_guard lock(mMessages_->mMul_);
        if (!mMessages_->exists || mMessages_->items.empty()) return;
        frames.swap(mMessages_->items);
        mMessages_->bodyBytes = 0;
        mMessages_->queued.store(0, std::memory_order_release);
    }
    NetMgr& mgr = NetMgr::Instance();
    for (const S2CMsgData& frame : frames) {
        RemovePair(frame.ms);
        mgr.AddServerMsg(frame);
    }
    // clear keeps the capacity, and the next swap gives this buffer back to the receiver, so the
    // two vectors take turns without allocating anew.
    frames.clear();
}

void WebSocketConnect::StopHeartThreadNow() {
    ENGINE_SLOT(WebSocketConnect, StopHeartThreadNow);
    if (WebSocketMono* web = mWeb_.Get()) web->StopHeart();
}

void WebSocketConnect::AsyClose() {
    ENGINE_SLOT(WebSocketConnect, AsyClose);
    ForgetFailures();
    AsyCloseWeb();
}

// Lets go of the socket at once but destroys its object a little later. Pending pairs stay in the
// list and lapse through Step, which goes on counting them without a socket.
void WebSocketConnect::AsyCloseWeb() {
    ENGINE_SLOT(WebSocketConnect, AsyCloseWeb);
    mBuildConnectCheck_.reset();
    mConfirmed_ = false;
    mEndSeen_.reset();
    ShowBuildMask(false);
    WebSocketMono* web = mWeb_.Get();
    if (web) {
        mCheckConnect_ = mCheckHeart_ = false;
        // Incoming data is cut off at the transport and at the receiver first, so nothing more
        // enters the queue during the delay.
        web->CloseOnMessage();
        web->SetOnMessage({});
        web->StopHeart();
        engine::GameObject* ob = web->gameObject();
        if (ob && !ob->IsDestroying()) {
            // The object may be destroyed by other means before the delay is over; the handle then
            // gives null, where a raw pointer would dangle.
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
    // Comes last because the owner may destroy this object in the callback. It is sent even if
    // there was no socket object.
    ReportState(3);
}

void WebSocketConnect::Close() {
    ENGINE_SLOT(WebSocketConnect, Close);
    ForgetFailures();
    CloseNow();
}

// Close without forgetting the run of failures, so ReConnect can use it and the give-up limit
// still counts across reconnects.
void WebSocketConnect::CloseNow() {
    ENGINE_SLOT(WebSocketConnect, CloseNow);
    mBuildConnectCheck_.reset();
    ShowBuildMask(false);
    CloseWeb();
}

// Destroys the socket object now and leaves the time-out armed, which Connect and FailAttempt rely
// on. Does nothing if there is no socket object.
void WebSocketConnect::CloseWeb() {
    ENGINE_SLOT(WebSocketConnect, CloseWeb);
    WebSocketMono* web = mWeb_.Get();
    if (!web) return;
    mCheckConnect_ = mCheckHeart_ = false;
    mConfirmed_ = false;
    mEndSeen_.reset();
    web->StopHeart();
    web->Close();
    // Close may already have destroyed the component, so web is not used past that call.
    mWeb_.Reset();
    mHeart_.Reset();
    ShowPairMask(false);
    ShowBuildMask(false);
}

void WebSocketConnect::ReConnect() {
    ENGINE_SLOT(WebSocketConnect, ReConnect);
    CustomDebug::Log((mWebConfig_ ? mWebConfig_->GetWebUniqueName() : std::string()) + ":重新连接");
    // Pending requests are discarded without running their fail callbacks.
    mPairMsg_.clear();
    // The run of failed attempts goes on across the owner's reconnects.
    CloseNow();
    // CloseWeb hides this mask only when it had a socket object to close, hence the separate call.
    ShowPairMask(false);
    Connect();
}

bool WebSocketConnect::NeedMaskControl() const {
    ENGINE_SLOT(WebSocketConnect, NeedMaskControl);
    WebSocketMono* web = mWeb_.Get();
    return !web || !web->IsConnect() || !mPairMsg_.empty();
}

IWebFuction::GetMsgHook WebSocketConnect::mGetMsgHook() const {
    ENGINE_SLOT_OVERLOAD(WebSocketConnect, mGetMsgHook, "() const");
    return mHooks_->Get();
}

void WebSocketConnect::mGetMsgHook(GetMsgHook hook) {
    ENGINE_SLOT_OVERLOAD(WebSocketConnect, mGetMsgHook, "(GetMsgHook)", hook);
    std::lock_guard lock(mHooks_->mutex);
    // The receiver asks for the hook at every queued frame, so a new one takes effect without
    // installing the receiver again.
    mHooks_->get = std::move(hook);
}

IWebFuction::SendMsgHook WebSocketConnect::mSendMsgHook() const {
    ENGINE_SLOT_OVERLOAD(WebSocketConnect, mSendMsgHook, "() const");
    return mHooks_->Send();
}

void WebSocketConnect::mSendMsgHook(SendMsgHook hook) {
    ENGINE_SLOT_OVERLOAD(WebSocketConnect, mSendMsgHook, "(SendMsgHook)", hook);
    std::lock_guard lock(mHooks_->mutex);
    mHooks_->send = std::move(hook);
}

}  // namespace poke
