#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "client/net/IWebFuction.h"
#include "client/net/protocol/S2CMsgData.h"
#include "client/net/protocol/TcpConnectPack.h"
#include "engine/patch/PatchSlot.h"
#include "engine/ws/IWebSocketTransport.h"

namespace poke {

// The state of one socket object that its receive and heartbeat threads
// share with the main thread; kept alive by whoever still needs it.
struct SocketShared {
    // False when the frame could not be taken: the connection has failed.
    using Receiver = std::function<bool(S2CMsgData&&)>;

    std::shared_ptr<engine::IWebSocketTransport> transport;
    std::atomic<bool> mHeartWrong{false};
    // A frame header that can never be cut: the attempt has failed.
    std::atomic<bool> mBadStream{false};

    std::mutex mSendMutex;
    std::mutex mLockPack_;
    TcpConnectPack mPack;

    // Read once per received frame; swapped on the main thread. Shared, so
    // a read costs a reference count and no copy of the function.
    void SetReceiver(Receiver r) {
        ENGINE_SLOT(SocketShared, SetReceiver, r);
        auto next = r ? std::make_shared<const Receiver>(std::move(r)) : nullptr;
        std::lock_guard lock(mReceiverMutex);
        mOnMessage.swap(next);
    }
    std::shared_ptr<const Receiver> GetReceiver() {
        ENGINE_SLOT(SocketShared, GetReceiver);
        std::lock_guard lock(mReceiverMutex);
        return mOnMessage;
    }

private:
    std::mutex mReceiverMutex;
    std::shared_ptr<const Receiver> mOnMessage;
};

// The hooks of a connection, called on the receive and sending threads.
struct WebHooks {
    std::mutex mutex;
    IWebFuction::GetMsgHook get;
    IWebFuction::SendMsgHook send;

    IWebFuction::GetMsgHook Get() {
        ENGINE_SLOT(WebHooks, Get);
        std::lock_guard lock(mutex);
        return get;
    }
    IWebFuction::SendMsgHook Send() {
        ENGINE_SLOT(WebHooks, Send);
        std::lock_guard lock(mutex);
        return send;
    }
};

// The connection's inbound queue between the receive thread and the main thread.
// What a peer can make it hold is capped, far above a reconnect's replay (one
// message); past the cap the queue refuses frames until the next opening.
struct InboundQueue {
    static constexpr size_t kMaxFrames = TcpConnectPack::kMaxFramesPerCut;
    static constexpr size_t kMaxBodyBytes = 64u * 1024u * 1024u;

    std::mutex mMul_;
    std::vector<S2CMsgData> items;
    // Body bytes of `items`.
    size_t bodyBytes = 0;
    bool overflowed = false;
    // The main thread's side of the swap; both keep their room.
    std::vector<S2CMsgData> spare;
    // Lets the hand-off skip the lock in the frames where nothing came.
    std::atomic<size_t> queued{0};
    bool exists = false;
};

}  // namespace poke
