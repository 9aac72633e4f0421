#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ws/IWebSocketTransport.h"
#include "engine/ws/MemoryWebSocketFaults.h"

namespace engine {

// An in-memory WebSocket for tests of the network code: two ends joined to
// each other. The client end is the transport under test; the peer end is the
// test's server. Each end delivers what arrives on a receive thread of its
// own, in order, and records it. Faults planned in a shared
// MemoryWebSocketFaults apply to the client end.
class MemoryWebSocket final : public IWebSocketTransport {
public:
    struct Pair {
        std::unique_ptr<MemoryWebSocket> client;
        std::unique_ptr<MemoryWebSocket> peer;
    };
    static Pair CreatePair(std::shared_ptr<MemoryWebSocketFaults> faults = {});

    // Destroying an end breaks the link: the other end fails once what was
    // already sent to it has been delivered.
    ~MemoryWebSocket() override;
    MemoryWebSocket(const MemoryWebSocket&) = delete;
    MemoryWebSocket& operator=(const MemoryWebSocket&) = delete;

    void SetMessageHandler(MessageHandler handler) override;
    void SetLogHandler(LogHandler handler) override;
    // The client end only; the address is only recorded.
    bool ConnectAsync(std::string_view url, std::chrono::milliseconds timeout) override;
    bool Connect(std::string_view url, std::chrono::milliseconds timeout) override;
    bool Send(std::vector<uint8_t> data) override;
    // An orderly close; on the peer end this is the close from the server's
    // side. The other end turns Closed after delivering what came before.
    void CloseAsync() override;
    WebSocketState State() const override;
    std::string LastError() const override;

    // What a test does with the peer end (either end works).
    // Opens a connect that the faults hold.
    bool AcceptConnect();
    bool SendText(std::string_view text);
    // One message delivered as several, `pieceSize` bytes each (the last
    // may be shorter), or several delivered as one.
    bool SendSplit(const std::vector<uint8_t>& data, std::size_t pieceSize);
    bool SendMerged(const std::vector<std::vector<uint8_t>>& messages);
    // Abrupt loss of the connection: both ends fail with `why`.
    void Break(std::string_view why);

    // The address the client end was asked to connect to.
    std::string Url() const;
    // Every message this end has handed to its receiver (or would have, when
    // none is set), in order.
    std::vector<WebSocketMessage> Received() const;
    std::size_t ReceivedCount() const;
    bool WaitForReceived(std::size_t count, std::chrono::milliseconds limit) const;
    // Until nothing is waiting for delivery at this end.
    bool WaitIdle(std::chrono::milliseconds limit) const;

private:
    struct Core;
    explicit MemoryWebSocket(std::shared_ptr<Core> core);
    bool SendMessage(WebSocketMessage message, bool countAsSend);
    std::shared_ptr<Core> mCore;
};

}  // namespace engine
