#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ws/IWebSocketTransport.h"

namespace engine {

// A WebSocket client with Boost.Beast, over plain TCP for "ws://" and over
// TLS (OpenSSL) for "wss://". TLS means 1.2 or later, the server's chain
// verified against the system's trust store and the extra CA file the
// setting `net.tlsCaFile` names (read at each connect), and the certificate
// checked for the address's host name (sent as SNI) or IP address; any
// failure there fails the connect, the log line naming the reason. Each object runs its
// own I/O thread from the moment it starts connecting; the message handler
// runs there. Destruction closes an open connection in order (close code
// 1000) and waits up to kCloseAnswerWait for the peer's answer, then stops
// that thread and joins it; no handler runs afterwards.
class BeastWebSocket final : public IWebSocketTransport {
public:
    static constexpr std::chrono::milliseconds kCloseAnswerWait{300};

    BeastWebSocket();
    ~BeastWebSocket() override;
    BeastWebSocket(const BeastWebSocket&) = delete;
    BeastWebSocket& operator=(const BeastWebSocket&) = delete;

    void SetMessageHandler(MessageHandler handler) override;
    void SetLogHandler(LogHandler handler) override;
    bool ConnectAsync(std::string_view url, std::chrono::milliseconds timeout) override;
    bool Connect(std::string_view url, std::chrono::milliseconds timeout) override;
    bool Send(std::vector<uint8_t> data) override;
    void CloseAsync() override;
    WebSocketState State() const override;
    std::string LastError() const override;

private:
    struct Impl;
    std::shared_ptr<Impl> mImpl;
};

}  // namespace engine
