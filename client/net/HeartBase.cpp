/*
 * Ties a heartbeat to its socket object and watches for long application pauses.
 * SetWebSocketConnect builds the HeartCore that holds the beat state, and the session, cycle and
 * reply calls forward to it, doing nothing before it exists. Returning from a long pause marks the
 * heartbeat as failed after a short delay.
 */
#include "engine/patch/PatchSlot.h"
#include "client/net/HeartBase.h"

#include <algorithm>

#include "client/core/CustomDebug.h"
#include "client/net/WebSocketConnect.h"
#include "client/net/WebSocketMono.h"
#include "client/net/netQuality.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"

namespace poke {

namespace {}  // namespace

// Each call makes a new core, so no outstanding session carries over from an earlier connection.
// The WebSocketMono has to be on the same object already, since its shared socket state is picked
// up only here.
void HeartBase::SetWebSocketConnect(WebSocketConnect* connect) {
    ENGINE_SLOT(HeartBase, SetWebSocketConnect, connect);
    mWeb_ = connect;
    // The raw pointer does not keep the connection alive; this token tells later calls whether it
    // may still be used.
    mWebAlive_ = connect ? connect->AliveToken() : std::weak_ptr<void>();
    // Gives a resume that comes without a preceding pause a sensible starting point.
    mPauseTime_ = engine::Clock::Instance().Now();
    WebSocketMono* mono = gameObject() ? gameObject()->GetComponent<WebSocketMono>() : nullptr;
    std::shared_ptr<SocketShared> socket = mono ? mono->Shared() : nullptr;
    mCore_ = std::make_shared<HeartCore>(BeatId(), MeasuresQuality(), std::move(socket),
                                         connect ? connect->Hooks() : nullptr);
    // A heartbeat starts on a connection just made: the loss the last one
    // reported is over, and the first beat's answer (some 6 s on) measures
    // the new one. Without this the table blinks "lost" through the replay.
    if (MeasuresQuality() && connect && netQuality::Shared()->getQuality() == eNetQuality::eLost)
        netQuality::Shared()->SetQuality(eNetQuality::eGood);
}

// Runs the beat loop on the calling thread and returns only when the loop ends.
void HeartBase::HeartCycle(const ThreadPara& ob) {
    ENGINE_SLOT(HeartBase, HeartCycle, ob);
    if (mCore_) mCore_->Cycle(ob);
}

void HeartBase::HeartCallBack(const S2CMsgData& obj) {
    ENGINE_SLOT(HeartBase, HeartCallBack, obj);
    if (mCore_) mCore_->OnReply(obj);
}

void HeartBase::SetSession(uint32_t v) {
    ENGINE_SLOT(HeartBase, SetSession, v);
    if (mCore_) mCore_->SetSession(v);
}

// 0 stands both for no core and for no beat awaiting an answer.
uint32_t HeartBase::GetSession() {
    ENGINE_SLOT(HeartBase, GetSession);
    return mCore_ ? mCore_->GetSession() : 0;
}

void HeartBase::SimuHeartBreak() {
    ENGINE_SLOT(HeartBase, SimuHeartBreak);
    if (mCore_) mCore_->SimuHeartBreak();
}

void HeartBase::SessionUnEqual() {
    ENGINE_SLOT(HeartBase, SessionUnEqual);
    if (mWeb_ && !mWebAlive_.expired()) mWeb_->ReConnect();
}

// On pause it notes the time and cancels a pending check; on resume it adds up the time away and
// may schedule a new check.
void HeartBase::OnApplicationPause(bool paused) {
    ENGINE_SLOT_OVERRIDE(HeartBase, engine::Component, OnApplicationPause, paused);
    CustomDebug::LogFormat("Application Pause:{0}....................", paused ? "True" : "False");
    engine::Clock& clock = engine::Clock::Instance();
    if (paused) {
        mPauseTime_ = clock.Now();
        // Cancelling leaves mCumuTime_ as it was. After a 3 s pause, a second pause of 1 s that
        // begins before the check fires still finds 3 s on resume and schedules the check again.
        if (mApplicationPauseReconnect_) engine::DelayedCall::Kill(mApplicationPauseReconnect_);
        mApplicationPauseReconnect_ = 0;
        return;
    }
    const double ms = (clock.Now() - mPauseTime_) * 1000.0;
    // A clock that stepped backwards counts as no pause.
    const double seconds = std::max(0.0, ms * 0.001);
    // Only single pauses over 2 s are added: one of 1.5 s leaves the total alone, however often it
    // recurs.
    if (seconds > kPauseLimitSeconds) mCumuTime_ += seconds;
    CustomDebug::LogFormat("pause time span:{0}....................", ms);
    CustomDebug::LogFormat("pauseAccumTime:{0}......................", mCumuTime_);
    if (mCumuTime_ > kPauseLimitSeconds) {
        if (mApplicationPauseReconnect_) engine::DelayedCall::Kill(mApplicationPauseReconnect_);
        engine::GameObject* owner = gameObject();
        mApplicationPauseReconnect_ = engine::DelayedCall::Schedule(
            kPauseLimitSeconds,
            [this] {
                mApplicationPauseReconnect_ = 0;
                // The connection may have gone during the delay, so it is tested again before the
                // socket is marked.
                if (mWeb_ && !mWebAlive_.expired()) {
                    if (auto* mono = gameObject()->GetComponent<WebSocketMono>()) mono->SetHeartWrong();
                }
                // Reset only when the check has run, so the next pause starts from zero.
                mCumuTime_ = 0;
            },
            true, owner ? owner->handle() : engine::Handle<engine::GameObject>());
    }
}

// The scheduled call captures this object, so it must not outlive it.
void HeartBase::OnDestroy() {
    ENGINE_SLOT_OVERRIDE(HeartBase, engine::Component, OnDestroy);
    if (mApplicationPauseReconnect_) engine::DelayedCall::Kill(mApplicationPauseReconnect_);
    mApplicationPauseReconnect_ = 0;
}

}  // namespace poke
