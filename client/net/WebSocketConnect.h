#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/net/HeartBase.h"
#include "client/net/IWebConfig.h"
#include "client/net/IWebFuction.h"
#include "client/net/SocketShared.h"
#include "client/net/WebSocketMono.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/time/Engine.h"

namespace poke {

// One pending paired request.
struct PairMsgData {
    eMsgId mC2S{};
    eMsgId mS2C{};
    uint32_t mSession = 0;
    std::vector<uint8_t> mBts;
    int32_t mReTryTime = 0;
    int32_t mRemainTryTime = 0;
    double mCheckTime = 0;
    std::function<void()> mFailCallBack;
};

// One logical connection to a lobby or game server: connect attempts with a
// time-out, sends with session numbers and paired-request masks, the
// heartbeat, the hand-off of received frames to the network manager, close
// and reconnect. Main thread; the owner must outlive it.
class WebSocketConnect : public IWebFuction {
public:
    static constexpr float mRetryTimeDelay = 5.0f;
    // Failures further apart than this start the count of failed attempts anew.
    static constexpr double kFailureRunSeconds = 60.0;
    // How long a stream that ended waits for the messages it brought to be handled.
    static constexpr double kEndHandOffSeconds = 1.0;

    explicit WebSocketConnect(IWebConfig* config);
    ~WebSocketConnect() override;
    WebSocketConnect(const WebSocketConnect&) = delete;
    WebSocketConnect& operator=(const WebSocketConnect&) = delete;

    void Connect() override;
    void AsyClose() override;
    void ReConnect() override;
    void Close() override;

    template <class T>
    void AddHeart() {
        if (!BeginHeart()) return;
        engine::GameObject* ob = mWeb_.Get()->gameObject();
        AttachHeart(ob->AddComponent<T>());
    }

    void SendMsg(eMsgId ms, const google::protobuf::Message* ob) override;
    void SendMsg(eMsgId ms, const google::protobuf::Message* ob, int tryTime, std::function<void()> failCallBack);
    void SendMsg(eMsgId ms, const google::protobuf::Message* ob, uint32_t session, int tryTime,
                 std::function<void()> failCallBack);
    void SendMsg(eMsgId ms, const std::vector<uint8_t>& bts);
    void SendBytes(eMsgId ms, std::vector<uint8_t> bts, uint32_t session, int tryTime,
                   std::function<void()> failCallBack);
    bool NeedMaskControl() const;

    GetMsgHook mGetMsgHook() const override;
    void mGetMsgHook(GetMsgHook hook) override;
    SendMsgHook mSendMsgHook() const override;
    void mSendMsgHook(SendMsgHook hook) override;

    // The current socket object, or none.
    WebSocketMono* Web() const {
        ENGINE_SLOT(WebSocketConnect, Web);
        return mWeb_.Get();
    }
    HeartBase* Heart() const {
        ENGINE_SLOT(WebSocketConnect, Heart);
        return mHeart_.Get();
    }
    const std::vector<PairMsgData>& PendingPairs() const {
        ENGINE_SLOT(WebSocketConnect, PendingPairs);
        return mPairMsg_;
    }
    int NowTry() const {
        ENGINE_SLOT(WebSocketConnect, NowTry);
        return mNowTry_;
    }
    // Failed attempts (bad frames, streams ended early) in the current run.
    int FailedAttempts() const {
        ENGINE_SLOT(WebSocketConnect, FailedAttempts);
        return mFailedRun_;
    }
    const std::string& mId();
    std::weak_ptr<void> AliveToken() const {
        ENGINE_SLOT(WebSocketConnect, AliveToken);
        return mAlive_;
    }
    // Frames waiting in the inbound queue for the next hand-off; any thread.
    size_t QueuedFrames() const {
        ENGINE_SLOT(WebSocketConnect, QueuedFrames);
        return mMessages_->queued.load(std::memory_order_acquire);
    }
    const std::shared_ptr<WebHooks>& Hooks() const {
        ENGINE_SLOT(WebSocketConnect, Hooks);
        return mHooks_;
    }
    // One display frame of the connection's routines and its time-out.
    void Step();

private:
    bool BeginHeart();
    void AttachHeart(HeartBase* heart);
    void TimeOutAction();
    void CloseWeb();
    void CloseNow();
    void AsyCloseWeb();
    void FailAttempt(const std::string& why);
    void StreamEnd();
    void ForgetFailures();
    void ConnectSuc();
    void ReSendStep();
    void DoMessageStep();
    void RemovePair(eMsgId id);
    void ReportState(int state);
    void ShowBuildMask(bool show);
    void ShowPairMask(bool show);
    void StopHeartThreadNow();

    float mBuildConnectTimeOut_ = 10.0f;
    std::optional<double> mBuildConnectCheck_;
    engine::Handle<WebSocketMono> mWeb_;
    IWebConfig* mWebConfig_ = nullptr;
    std::vector<PairMsgData> mPairMsg_;
    std::shared_ptr<InboundQueue> mMessages_;
    engine::Handle<HeartBase> mHeart_;
    std::weak_ptr<std::pair<std::mutex, std::shared_ptr<HeartCore>>> mHeartSlot_;
    std::shared_ptr<WebHooks> mHooks_;
    int32_t mTryTime_ = 2;
    int32_t mNowTry_ = 0;
    std::string mId_;
    std::string mUniqueName_;
    bool mCheckConnect_ = false;
    bool mCheckHeart_ = false;
    // The owner started the heartbeat on the current socket object.
    bool mConfirmed_ = false;
    int32_t mFailedRun_ = 0;
    std::optional<double> mLastFailure_;
    // When the current socket object's stream was seen to end.
    std::optional<double> mEndSeen_;
    std::shared_ptr<int> mAlive_ = std::make_shared<int>(0);
    engine::Engine::HookId mHook_ = 0;
};

}  // namespace poke
