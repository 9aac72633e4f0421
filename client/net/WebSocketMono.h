#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/core/ThreadMgr.h"
#include "client/net/SocketShared.h"
#include "client/net/protocol/MsgId.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"

namespace poke {

class HeartCore;

// The socket object of one connect attempt: owns the transport, the frame
// re-assembler and the heartbeat thread. Main thread, except what runs on
// the transport's receive thread (OnMessage) and on the heartbeat thread.
class WebSocketMono : public engine::Component {
public:
    static constexpr double kConnectTimeoutSeconds = 10.0;

    void Init(const std::string& host, int32_t id);
    void Connect();
    // Writes one frame when the transport is open; otherwise logs and drops it.
    void Send(eMsgId ms, const std::vector<uint8_t>& bts, uint32_t sessionID);
    void AddHeart(std::shared_ptr<HeartCore> heart);
    bool IsConnect() const;
    // Tells the heartbeat thread to stop and waits for it.
    void StopHeart();
    void Close();
    void CloseOnMessage();

    // Sets the receiver; none drops what arrives.
    void SetOnMessage(SocketShared::Receiver receiver);
    const std::shared_ptr<SocketShared>& Shared() const {
        ENGINE_SLOT(WebSocketMono, Shared);
        return mShared_;
    }
    bool HeartWrong() const {
        ENGINE_SLOT(WebSocketMono, HeartWrong);
        return mShared_ && mShared_->mHeartWrong.load();
    }
    bool BadStream() const {
        ENGINE_SLOT(WebSocketMono, BadStream);
        return mShared_ && mShared_->mBadStream.load();
    }
    // The transport has closed or failed by itself: nothing more will arrive.
    bool StreamEnded() const;
    void SetHeartWrong() {
        ENGINE_SLOT(WebSocketMono, SetHeartWrong);
        if (mShared_) mShared_->mHeartWrong.store(true);
    }
    int32_t mId() const {
        ENGINE_SLOT(WebSocketMono, mId);
        return mId_;
    }

    // Sends one frame on a socket's transport; any thread. Holding the send
    // lock keeps the send hook and the writes in the order the calls were made.
    static void SendOn(SocketShared& shared, WebHooks* hooks, eMsgId ms, const std::vector<uint8_t>& bts,
                       uint32_t sessionID);
    // The same with the frame already written.
    static void SendFrameOn(SocketShared& shared, WebHooks* hooks, eMsgId ms, std::vector<uint8_t> frame);
    // The receive path for one WebSocket message; any thread.
    static void OnMessage(SocketShared& shared, std::vector<uint8_t>&& bytes);

    void OnDestroy() override;

private:
    std::shared_ptr<SocketShared> mShared_;
    std::shared_ptr<ThreadData> mHeartThread_;
    std::shared_ptr<HeartCore> mHeartCore_;
    std::string mHost_;
    int32_t mId_ = 0;
    bool mConnectStarted_ = false;
};

}  // namespace poke
