/*
 * Sends beats over a socket, spots a missing answer and, where asked to, rates the round trip.
 * Cycle loops on the beat thread; OnReply takes in the answers. They meet in the session number,
 * which is nonzero while a beat awaits its answer and is guarded by a mutex, and in the atomic
 * send time. Quality changes are queued for the main thread.
 */
#include "client/net/HeartCore.h"

#include "client/core/CustomDebug.h"
#include "client/core/MainThreadActionHandle.h"
#include "client/net/NetMgr.h"
#include "client/net/WebSocketMono.h"
#include "client/net/protocol/MsgCodec.h"
#include "common.pb.h"
#include "engine/patch/PatchSlot.h"
#include "engine/time/Clock.h"

namespace poke {

HeartCore::HeartCore(eMsgId beatId, bool measuresQuality, std::shared_ptr<SocketShared> socket,
                     std::shared_ptr<WebHooks> hooks)
    : mBeatId(beatId),
      mMeasuresQuality(measuresQuality),
      mSocket(std::move(socket)),
      mHooks(std::move(hooks)) {
    // Passes the members, since the pointer parameters have already been moved from.
    ENGINE_SLOT_CTOR(HeartCore, beatId, measuresQuality, mSocket, mHooks);
}

void HeartCore::SetSession(uint32_t v) {
    ENGINE_SLOT(HeartCore, SetSession, v);
    std::lock_guard lock(mSessionMul_);
    mPreSession_ = v;
}

uint32_t HeartCore::GetSession() {
    ENGINE_SLOT(HeartCore, GetSession);
    std::lock_guard lock(mSessionMul_);
    return mPreSession_;
}

double HeartCore::GetUtcTime() {
    ENGINE_SLOT_STATIC(HeartCore, GetUtcTime);
    return static_cast<double>(engine::Clock::Instance().UtcNowMs());
}

// Takes milliseconds, and each bound belongs to the worse grade: 499 is eGood, 500 eNormal, 1000
// eBad, 2000 eLost.
eNetQuality HeartCore::GetQuality(double span) {
    ENGINE_SLOT_STATIC(HeartCore, GetQuality, span);
    if (span < 500) return eNetQuality::eGood;
    if (span < 1000) return eNetQuality::eNormal;
    if (span < 2000) return eNetQuality::eBad;
    return eNetQuality::eLost;
}

// Cycle only clears this flag, so it has to be set before the thread starts. Set later, it could
// overwrite the end of a short cycle and leave WaitStopped waiting out its limit.
void HeartCore::MarkStarted() {
    ENGINE_SLOT(HeartCore, MarkStarted);
    std::lock_guard lock(mRunMutex_);
    mRunning_ = true;
}

bool HeartCore::WaitStopped(std::chrono::milliseconds limit) {
    ENGINE_SLOT(HeartCore, WaitStopped, limit);
    std::unique_lock lock(mRunMutex_);
    // The predicate covers a cycle that ended before the wait began; false means it was still
    // running at the limit.
    return mRunCv_.wait_for(lock, limit, [this] { return !mRunning_; });
}

void HeartCore::Cycle(const ThreadPara& para) {
    ENGINE_SLOT(HeartCore, Cycle, para);
    // Clears the running flag on every way out of the loop, so WaitStopped is woken whichever
    // return is taken.
    struct Ended {
        HeartCore& core;
        ~Ended() {
            std::lock_guard lock(core.mRunMutex_);
            core.mRunning_ = false;
            core.mRunCv_.notify_all();
        }
    } ended{*this};
    engine::Clock& clock = engine::Clock::Instance();
    ThreadMgr& threads = ThreadMgr::Instance();
    const ThreadData& self = *para.mThreadData;
    // Backdated so that the first beat comes 5 s sooner than a full interval.
    double last = clock.Now() - 5.0;
    while (true) {
        // Asked to stop (a newer heartbeat, or the socket object went away):
        // that says nothing about the connection, so end quietly.
        if (threads.IsNeedBreak(self)) return;
        const double t = clock.Now();
        if ((t - last) * 1000.0 > kBeatMs) {
            // A session still set when the next beat is due means the last one went unanswered.
            // The socket is then flagged as failed and the loop ends; starting again takes a new
            // cycle.
            if (GetSession() != 0 || mSimuHeartBreak_.load()) {
                if (mSocket) mSocket->mHeartWrong.store(true);
                HeartCheck(1);
                CustomDebug::Log("heart break:" + std::to_string(self.mThreadID));
                mChecks_.fetch_add(1);
                return;
            }
            // Must precede SendHeart, which reads the session back to put it on the message.
            SetSession(NetMgr::GetSessionId());
            SendHeart();
            HeartCheck(0);
            last = t;
        }
        mChecks_.fetch_add(1);
        threads.SleepFor(self, kCheckSeconds);
    }
}

void HeartCore::SendHeart() {
    ENGINE_SLOT(HeartCore, SendHeart);
    // Without shared socket state there is nothing to send on.
    if (!mSocket) return;
    common::KeepAlive beat;
    beat.set_client_utc_time(static_cast<uint64_t>(GetUtcTime()));
    WebSocketMono::SendOn(*mSocket, mHooks.get(), mBeatId, MsgCodec::EncodeBody(beat), GetSession());
}

// 1 reports a lost connection, and other values stamp the send time that OnReply measures from.
void HeartCore::HeartCheck(int res) {
    ENGINE_SLOT(HeartCore, HeartCheck, res);
    if (!mMeasuresQuality) return;
    if (res == 1) {
        SetQuality(eNetQuality::eLost);
    } else {
        mSendTime_.store(GetUtcTime());
    }
}

void HeartCore::OnReply(const S2CMsgData& reply) {
    ENGINE_SLOT(HeartCore, OnReply, reply);
    {
        std::lock_guard lock(mSessionMul_);
        // Only the matching answer clears the wait. A stray one leaves it set, so unless the right
        // answer follows, the next due beat counts as a break.
        if (reply.session == mPreSession_) {
            mPreSession_ = 0;
        } else {
            CustomDebug::LogErrorFormat("收到的心跳不匹配:{0}:{1}", mPreSession_, reply.session);
        }
    }
    // With the beat stamped at 10000 and the answer handled at 10620, the span is 620 ms and rates
    // eNormal.
    if (mMeasuresQuality) SetQuality(GetQuality(GetUtcTime() - mSendTime_.load()));
}

void HeartCore::SetQuality(eNetQuality qa) {
    ENGINE_SLOT(HeartCore, SetQuality, qa);
    // Captures the value alone, so the queued action does not depend on this core still existing
    // when it runs.
    MainThreadActionHandle::AddAction([qa] { netQuality::Shared()->SetQuality(qa); });
}

}  // namespace poke
