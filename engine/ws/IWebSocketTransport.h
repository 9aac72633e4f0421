#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Life of one transport object. A transport connects at most once; a new
// attempt takes a new object. Closed and Failed are final.
enum class WebSocketState { None, Connecting, Open, Closing, Closed, Failed };

// "None", "Connecting", ...
const char* WebSocketStateName(WebSocketState state);

enum class WebSocketLogLevel { Warning, Error };

// One complete WebSocket message as it arrived.
struct WebSocketMessage {
    std::vector<uint8_t> data;
    // The peer sent it as a text frame; the client itself only sends binary.
    bool text = false;
};

// A WebSocket client connection as the network code sees it. Sends may come
// from several threads; they are written one at a time in the order the calls
// were made. Received messages are handed to the message handler on the
// transport's own receive thread. Open, close and error events are not
// reported: the owner polls State().
class IWebSocketTransport {
public:
    using MessageHandler = std::function<void(WebSocketMessage&&)>;
    using LogHandler = std::function<void(WebSocketLogLevel, std::string_view)>;

    virtual ~IWebSocketTransport() = default;

    // Replaces the receiver; null drops what arrives. Once this returns the
    // old receiver is not running on another thread and is not called again.
    // Do not call it while holding a lock the receiver takes.
    virtual void SetMessageHandler(MessageHandler handler) = 0;
    // Where the transport's own warnings and errors go; by default the
    // engine log.
    virtual void SetLogHandler(LogHandler handler) = 0;

    // Starts connecting to "ws://host:port/path" (or "wss://...", where the
    // transport supports TLS) and returns at once. False
    // when it cannot even start (bad address, a second attempt on the same
    // object); State() is then Failed or unchanged and LastError() says why.
    // `timeout` bounds the whole attempt (name lookup, TCP, TLS, handshake).
    virtual bool ConnectAsync(std::string_view url, std::chrono::milliseconds timeout) = 0;
    // The blocking form for a connect thread: true once the socket is open,
    // false when the attempt failed, timed out or was closed meanwhile.
    virtual bool Connect(std::string_view url, std::chrono::milliseconds timeout) = 0;

    // Queues one binary message. False (and nothing sent) unless Open.
    virtual bool Send(std::vector<uint8_t> data) = 0;

    // Starts an orderly close and returns at once: Closing, then Closed. A
    // connect still running is abandoned. Does nothing in a final state.
    virtual void CloseAsync() = 0;

    virtual WebSocketState State() const = 0;
    bool IsOpen() const { return State() == WebSocketState::Open; }
    // Why the transport failed or closed; empty while all is well.
    virtual std::string LastError() const = 0;
};

}  // namespace engine
