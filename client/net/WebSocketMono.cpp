/*
 * Ties a scene component to a WebSocket transport: Init builds the transport and its shared state,
 * Connect opens it, and incoming bytes are cut into frames for the installed receiver. Transport,
 * frame cutter, receiver and failure flags live in SocketShared, so sending and receiving work
 * without touching the component. Failures are recorded as flags for the owner to poll. OnDestroy
 * stops the heartbeat before it closes the transport and drops the shared state.
 */
#include "client/net/WebSocketMono.h"

#include <google/protobuf/message.h>

#include <chrono>

#include "client/core/CustomDebug.h"
#include "client/core/MainThreadActionHandle.h"
#include "client/net/GlobalGameUtil.h"
#include "client/net/HeartCore.h"
#include "client/net/NetErrorCode.h"
#include "client/net/WebSocketFactory.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/net/protocol/MsgIdTable.h"
#include "engine/patch/PatchSlot.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace poke {

namespace {
std::string IdName(eMsgId id) {
    std::string_view name = MsgIdTable::Name(static_cast<int>(id));
    return name.empty() ? std::to_string(static_cast<int>(id)) : std::string(name);
}
}  // namespace

void WebSocketMono::Init(const std::string& host, int32_t id) {
    ENGINE_SLOT(WebSocketMono, Init, host, id);
    mId_ = id;
    mHost_ = host;
    // A second Init changes the id and host but keeps the existing transport and its handlers.
    if (mShared_) return;
    CustomDebug::LogWarning("ws connect :" + host);
    mShared_ = std::make_shared<SocketShared>();
    mShared_->transport = WebSocketFactory::Make();
    mShared_->transport->SetLogHandler([](engine::WebSocketLogLevel level, std::string_view text) {
        std::string line = "websocketInner:" + std::string(text);
        if (level == engine::WebSocketLogLevel::Error) {
            CustomDebug::LogError(line);
        } else {
            CustomDebug::LogWarning(line);
        }
    });
    // SocketShared owns the transport, which owns this handler; a strong reference here would form
    // a cycle that keeps both alive.
    std::weak_ptr<SocketShared> weak = mShared_;
    mShared_->transport->SetMessageHandler([weak](engine::WebSocketMessage&& message) {
        if (auto shared = weak.lock()) OnMessage(*shared, std::move(message.data));
    });
}

// Works once per object: the flag stays set even if the attempt is refused, so a retry needs a new
// component. A refusal is just logged, and the owner's time-out deals with it.
void WebSocketMono::Connect() {
    ENGINE_SLOT(WebSocketMono, Connect);
    if (mConnectStarted_ || !mShared_) return;
    mConnectStarted_ = true;
    auto timeout = std::chrono::milliseconds(static_cast<int64_t>(kConnectTimeoutSeconds * 1000));
    if (!mShared_->transport->ConnectAsync(mHost_, timeout)) {
        engine::Log::Fail("connect to " + mHost_, mShared_->transport->LastError());
    }
}

void WebSocketMono::SendOn(SocketShared& shared, WebHooks* hooks, eMsgId ms, const std::vector<uint8_t>& bts,
                           uint32_t sessionID) {
    ENGINE_SLOT_STATIC(WebSocketMono, SendOn, shared, hooks, ms, bts, sessionID);
    // Held over both the hook and the send, so hooks see messages in the order they reach the
    // transport. The hook runs even if the transport then refuses the frame.
    std::lock_guard lock(shared.mSendMutex);
    if (hooks) {
        if (auto hook = hooks->Send()) hook(ms);
    }
    // The transport refuses a send unless it is open.
    if (!shared.transport || !shared.transport->Send(MsgCodec::WriteFrame(ms, bts, sessionID))) {
        CustomDebug::LogWarningFormat("web is not open:{0} not send", IdName(ms));
    }
}

void WebSocketMono::SendFrameOn(SocketShared& shared, WebHooks* hooks, eMsgId ms, std::vector<uint8_t> frame) {
    ENGINE_SLOT_STATIC(WebSocketMono, SendFrameOn, shared, hooks, ms, frame);
    std::lock_guard lock(shared.mSendMutex);
    if (hooks) {
        if (auto hook = hooks->Send()) hook(ms);
    }
    if (!shared.transport || !shared.transport->Send(std::move(frame))) {
        CustomDebug::LogWarningFormat("web is not open:{0} not send", IdName(ms));
    }
}

void WebSocketMono::Send(eMsgId ms, const std::vector<uint8_t>& bts, uint32_t sessionID) {
    ENGINE_SLOT(WebSocketMono, Send, ms, bts, sessionID);
    if (!mShared_) {
        CustomDebug::LogWarningFormat("web is not open:{0} not send", IdName(ms));
        return;
    }
    SendOn(*mShared_, nullptr, ms, bts, sessionID);
}

// One message may carry several frames or part of one, so the cutter is kept in the shared state
// between calls. Frames cut before an error was met are still passed on below.
void WebSocketMono::OnMessage(SocketShared& shared, std::vector<uint8_t>&& bytes) {
    ENGINE_SLOT_STATIC(WebSocketMono, OnMessage, shared, bytes);
    // Past a bad header the bytes have no frame boundary left to trust.
    if (shared.mBadStream.load()) return;
    TcpConnectPack::PackResult cut;
    {
        std::lock_guard lock(shared.mLockPack_);
        cut = shared.mPack.GetData(std::move(bytes));
    }
    if (cut.protocolError) {
        // The stream can never be cut again. A bad header fails the attempt (the
        // owner's connect path waits before the next); a flood fails it as a break.
        engine::Log::Fail("read a frame", cut.tooManyFrames ? "more whole frames than a connection queues"
                                                            : "announced length out of range");
        // Two flags because the owner reacts differently: mBadStream makes it wait for the
        // time-out, while mHeartWrong leads to a reconnect right away.
        if (cut.tooManyFrames) {
            shared.mHeartWrong.store(true);
        } else {
            shared.mBadStream.store(true);
        }
    }
    for (S2CMsgData& frame : cut.frames) {
        if (frame.errorCode != 0) {
            CustomDebug::LogWarningFormat("Ms:{0} ErrorCode:{1}", IdName(frame.ms), frame.errorCode);
            if (!NetErrorCode::NeedHandleError(frame.ms)) {
                // Copied out because the frame is released here, while the action runs later on
                // the main thread.
                const int code = frame.errorCode;
                MainThreadActionHandle::AddAction([code] { GlobalGameUtil::ShowCommonError(code); });
                frame.Release();
                continue;
            }
        }
        // Fetched anew for each frame, so a receiver cleared halfway through a message gets none
        // of the remaining frames.
        if (auto receiver = shared.GetReceiver()) {
            if (!(*receiver)(std::move(frame))) {
                // The queue is over its cap: the rest of this message goes unread, as after a bad cut.
                engine::Log::Fail("queue a received frame", "the connection's inbound queue is full");
                shared.mHeartWrong.store(true);
                return;
            }
        } else {
            frame.Release();
        }
    }
}

void WebSocketMono::SetOnMessage(SocketShared::Receiver receiver) {
    ENGINE_SLOT(WebSocketMono, SetOnMessage, receiver);
    if (mShared_) mShared_->SetReceiver(std::move(receiver));
}

void WebSocketMono::AddHeart(std::shared_ptr<HeartCore> heart) {
    ENGINE_SLOT(WebSocketMono, AddHeart, heart);
    // Ends an earlier heartbeat first, so one socket has at most one such thread that this
    // component tracks.
    StopHeart();
    ThreadMgr& threads = ThreadMgr::Instance();
    mHeartCore_ = heart;
    // The thread holds the core by its own reference and does not depend on the component.
    mHeartThread_ = threads.CreateThread([heart](const ThreadPara& para) { heart->Cycle(para); });
    // Marked before the thread starts, so the mark cannot arrive after a loop that ended at once.
    heart->MarkStarted();
    threads.StartThread(mHeartThread_);
}

// Can be called repeatedly: both pointers are null after the first call, so the later one from
// OnDestroy does nothing. It blocks the caller for up to 5 s.
void WebSocketMono::StopHeart() {
    ENGINE_SLOT(WebSocketMono, StopHeart);
    if (mHeartThread_) ThreadMgr::Instance().AbortThread(mHeartThread_);
    // The loop wakes at once on its stop flag; waiting keeps it from outliving the socket.
    if (mHeartCore_ && !mHeartCore_->WaitStopped(std::chrono::seconds(5))) {
        engine::Log::Fail("stop the heartbeat thread", "it did not end within 5 s");
    }
    mHeartCore_.reset();
    mHeartThread_.reset();
}

// Closing still counts as connected, so a stream that opened and began to close between two frames
// is still reported as opened, and its receiver gets installed.
bool WebSocketMono::IsConnect() const {
    ENGINE_SLOT(WebSocketMono, IsConnect);
    if (!mShared_ || !mShared_->transport) return false;
    auto state = mShared_->transport->State();
    return state == engine::WebSocketState::Open || state == engine::WebSocketState::Closing;
}

// Connecting satisfies neither this nor IsConnect, so a false result here does not mean that the
// socket is open.
bool WebSocketMono::StreamEnded() const {
    ENGINE_SLOT(WebSocketMono, StreamEnded);
    if (!mShared_ || !mShared_->transport) return false;
    auto state = mShared_->transport->State();
    return state == engine::WebSocketState::Closed || state == engine::WebSocketState::Failed;
}

void WebSocketMono::Close() {
    ENGINE_SLOT(WebSocketMono, Close);
    SetOnMessage({});
    // Outside a frame the destroy is immediate, so this must be the last use of the object.
    if (gameObject() && !gameObject()->IsDestroying()) engine::World::Instance().Destroy(gameObject());
}

// Stops data at the transport, before it is cut into frames; clearing the receiver instead lets
// cutting go on and releases the frames.
void WebSocketMono::CloseOnMessage() {
    ENGINE_SLOT(WebSocketMono, CloseOnMessage);
    if (mShared_ && mShared_->transport) mShared_->transport->SetMessageHandler({});
}

void WebSocketMono::OnDestroy() {
    ENGINE_SLOT_OVERRIDE(WebSocketMono, engine::Component, OnDestroy);
    // Before the transport is closed, so the heartbeat loop does not run on against a closing
    // socket.
    StopHeart();
    if (mShared_) {
        CloseOnMessage();
        auto state = mShared_->transport->State();
        // In the other states the transport is already closing or has ended, so it gets no further
        // close request.
        if (state == engine::WebSocketState::Connecting || state == engine::WebSocketState::Open) {
            mShared_->transport->CloseAsync();
        }
        mShared_->SetReceiver({});
    }
    mShared_.reset();
}

}  // namespace poke
