#pragma once

#include <memory>
#include <mutex>
#include <string_view>

#include "engine/ws/IWebSocketTransport.h"

namespace engine {

// The receiver and log output of one transport, shared by its threads. A
// delivery holds the lock for the length of the call, so a replaced receiver
// is never running once SetMessageHandler has returned. The lock is
// recursive, so a receiver may replace itself.
class WebSocketCallbacks {
public:
    void SetMessageHandler(IWebSocketTransport::MessageHandler handler);
    void SetLogHandler(IWebSocketTransport::LogHandler handler);
    // Drops both; used when the transport goes away.
    void Clear();

    // Hands a message to the receiver; an exception it throws is logged and
    // swallowed, so the receive thread goes on. False when no receiver is set.
    bool Deliver(WebSocketMessage&& message);
    void Log(WebSocketLogLevel level, std::string_view text);

private:
    std::recursive_mutex mMutex;
    std::shared_ptr<IWebSocketTransport::MessageHandler> mHandler;
    std::shared_ptr<IWebSocketTransport::LogHandler> mLog;
};

}  // namespace engine
