/*
 * Setters swap in handlers held by shared_ptr, and Deliver and Log take their own copy before
 * calling one. The message handler runs with the lock held, so a setter or Clear on another thread
 * waits for it to return. Without a log handler, lines go to the engine's log.
 */
#include "engine/ws/WebSocketCallbacks.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/platform/Log.h"

namespace engine {

void WebSocketCallbacks::SetMessageHandler(IWebSocketTransport::MessageHandler handler) {
    // An empty handler becomes a null pointer, which is what Deliver and Log test for.
    auto next = handler ? std::make_shared<IWebSocketTransport::MessageHandler>(std::move(handler)) : nullptr;
    std::lock_guard lock(mMutex);
    // A receiver replacing itself keeps running on the copy Deliver holds.
    mHandler = std::move(next);
}

void WebSocketCallbacks::SetLogHandler(IWebSocketTransport::LogHandler handler) {
    auto next = handler ? std::make_shared<IWebSocketTransport::LogHandler>(std::move(handler)) : nullptr;
    std::lock_guard lock(mMutex);
    mLog = std::move(next);
}

void WebSocketCallbacks::Clear() {
    std::lock_guard lock(mMutex);
    mHandler.reset();
    mLog.reset();
}

bool WebSocketCallbacks::Deliver(WebSocketMessage&& message) {
    std::lock_guard lock(mMutex);
    const auto handler = mHandler;
    if (!handler) return false;
    try {
        (*handler)(std::move(message));
    } catch (const std::exception& e) {
        Log(WebSocketLogLevel::Error, std::string("failed to handle a received message: ") + e.what());
    } catch (...) {
        Log(WebSocketLogLevel::Error, "failed to handle a received message: unknown exception");
    }
    return true;
}

void WebSocketCallbacks::Log(WebSocketLogLevel level, std::string_view text) {
    std::shared_ptr<IWebSocketTransport::LogHandler> log;
    {
        // Released before the handler runs, though a call from Deliver still has the outer hold on
        // the recursive mutex.
        std::lock_guard lock(mMutex);
        log = mLog;
    }
    if (log) {
        (*log)(level, text);
        return;
    }
    if (level == WebSocketLogLevel::Error) {
        // Qualified, since plain Log names the member function here.
        engine::Log::Error(text);
    } else {
        engine::Log::Warning(text);
    }
}

}  // namespace engine
