#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/ws/IWebSocketTransport.h"

namespace poke::test {

// Collects what a transport's receiver is handed, for bounded waits. Declare
// it before the transport, so that it outlives the receive thread.
class Inbox {
public:
    engine::IWebSocketTransport::MessageHandler Handler() {
        return [this](engine::WebSocketMessage&& m) {
            std::lock_guard lock(mMutex);
            mMessages.push_back(std::move(m));
            mChanged.notify_all();
        };
    }
    bool WaitFor(std::size_t count, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        std::unique_lock lock(mMutex);
        return mChanged.wait_for(lock, limit, [&] { return mMessages.size() >= count; });
    }
    std::vector<engine::WebSocketMessage> Messages() {
        std::lock_guard lock(mMutex);
        return mMessages;
    }

private:
    std::mutex mMutex;
    std::condition_variable mChanged;
    std::vector<engine::WebSocketMessage> mMessages;
};

// Polls a condition that another thread makes true (a socket's state has no
// notification); bounded.
inline bool Eventually(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

inline bool IsFinal(engine::WebSocketState s) {
    return s == engine::WebSocketState::Closed || s == engine::WebSocketState::Failed;
}

}  // namespace poke::test
