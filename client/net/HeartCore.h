#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "client/core/ThreadMgr.h"
#include "client/net/SocketShared.h"
#include "client/net/netQuality.h"
#include "client/net/protocol/MsgId.h"
#include "client/net/protocol/S2CMsgData.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// What a heartbeat shares with its thread and the receive thread: the
// pending session, the simulated break, the send time and the socket whose
// heart-wrong flag it sets. Outlives the component while a thread holds it.
class HeartCore {
public:
    static constexpr double kBeatMs = 10000.0;
    static constexpr double kCheckSeconds = 2.0;

    HeartCore(eMsgId beatId, bool measuresQuality, std::shared_ptr<SocketShared> socket,
              std::shared_ptr<WebHooks> hooks);

    // The heartbeat thread's loop.
    void Cycle(const ThreadPara& para);
    // Marks the thread as running before it starts; WaitStopped waits for
    // its loop to end (it wakes at once once its stop flag is set).
    void MarkStarted();
    bool WaitStopped(std::chrono::milliseconds limit);
    // A heartbeat reply (receive thread).
    void OnReply(const S2CMsgData& reply);

    void SetSession(uint32_t v);
    uint32_t GetSession();
    void SimuHeartBreak() {
        ENGINE_SLOT(HeartCore, SimuHeartBreak);
        mSimuHeartBreak_.store(true);
    }
    static double GetUtcTime();
    static eNetQuality GetQuality(double span);

    eMsgId BeatId() const {
        ENGINE_SLOT(HeartCore, BeatId);
        return mBeatId;
    }
    // Checks the thread has finished, for diagnostics and tests that step the clock.
    int Checks() const {
        ENGINE_SLOT(HeartCore, Checks);
        return mChecks_.load();
    }

private:
    void SendHeart();
    void HeartCheck(int res);
    void SetQuality(eNetQuality qa);

    const eMsgId mBeatId;
    const bool mMeasuresQuality;
    std::shared_ptr<SocketShared> mSocket;
    std::shared_ptr<WebHooks> mHooks;
    std::mutex mSessionMul_;
    uint32_t mPreSession_ = 0;
    std::atomic<bool> mSimuHeartBreak_{false};
    std::atomic<double> mSendTime_{0.0};
    std::atomic<int> mChecks_{0};
    std::mutex mRunMutex_;
    std::condition_variable mRunCv_;
    bool mRunning_ = false;
};

}  // namespace poke
