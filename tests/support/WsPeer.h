#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace poke::test {

// One frame of the game protocol: a 12-byte big-endian header (16-bit id,
// 32-bit total length including the header, 16-bit error code, 32-bit
// session), then the body.
struct WsPeerFrame {
    uint16_t id = 0;
    uint16_t errorCode = 0;
    uint32_t session = 0;
    std::vector<uint8_t> body;

    static constexpr std::size_t kHeaderSize = 12;

    std::vector<uint8_t> Encode() const;
    // A header that announces `totalLength` whatever the body really is.
    static std::vector<uint8_t> Header(uint16_t id, uint32_t totalLength, uint16_t errorCode = 0, uint32_t session = 0);
    // Every whole frame in `bytes`, front to back; nullopt unless the bytes
    // are exactly a run of whole frames.
    static std::optional<std::vector<WsPeerFrame>> DecodeAll(std::span<const uint8_t> bytes);

    bool operator==(const WsPeerFrame&) const = default;
};

// One WebSocket message as the peer received it.
struct WsPeerMessage {
    std::size_t connection = 0;  // 1 for the first connection, and so on
    std::vector<uint8_t> data;
    bool text = false;
};

// An answer to a request; the session is the request's unless given.
struct WsPeerReply {
    uint16_t id = 0;
    uint16_t errorCode = 0;
    std::optional<uint32_t> session;
    std::vector<uint8_t> body;
};

// How frames go out.
enum class WsPeerSending {
    OnePerMessage,  // each frame in a message of its own
    Merged,         // all frames in one message
    Split,          // each frame over messages of `splitSize` bytes
    HalfThenClose,  // the first half of the first frame, then the TCP connection closes
};

struct WsPeerScript {
    std::vector<WsPeerReply> replies;
    std::chrono::milliseconds delay{0};  // real time; keep it small
    WsPeerSending sending = WsPeerSending::OnePerMessage;
    std::size_t splitSize = 1;
};

// A loopback WebSocket server for tests that speaks the 12-byte frames:
// listens on 127.0.0.1 on a port the system picks, runs on its own thread,
// records what it receives and answers from a script. Commands that send act
// on every open connection; they are queued behind what is already being
// sent, so their order holds. A client can see its handshake done before the
// peer counts the connection open: wait with WaitForOpen before pushing.
class WsPeer {
public:
    using Handler = std::function<std::vector<WsPeerReply>(const WsPeerFrame&)>;

    WsPeer();
    ~WsPeer();  // stops
    WsPeer(const WsPeer&) = delete;
    WsPeer& operator=(const WsPeer&) = delete;

    bool Start();
    // Closes the listener and every connection, then joins the thread.
    void Stop();
    uint16_t Port() const;
    // "ws://127.0.0.1:<port>" followed by `path`.
    std::string Url(std::string_view path = "/") const;

    // Answers frames with this id. A later script for an id replaces the
    // earlier one.
    void On(uint16_t requestId, WsPeerScript script);
    // A handler's replies go out after `delay` (real time; keep it small).
    void On(uint16_t requestId, Handler handler, std::chrono::milliseconds delay = {});
    // Frames with this id are recorded but never answered (a peer that stops
    // answering heartbeats); false answers them again.
    void Silence(uint16_t requestId, bool silent = true);
    // How handlers' replies go out (scripts carry their own); one frame a
    // message unless set.
    void SetReplySending(WsPeerSending sending, std::size_t splitSize = 1);
    // Every message is sent back unchanged, before any script.
    void SetEcho(bool echo);
    // Off: nothing received is kept (long echo runs in benchmarks).
    void SetRecording(bool record);
    // New connections are closed before the handshake.
    void RefuseConnections(bool refuse);

    void SendFrames(const std::vector<WsPeerFrame>& frames, WsPeerSending sending = WsPeerSending::OnePerMessage,
                    std::size_t splitSize = 1);
    // `count` frames with this id, sessions 1..count, each body the frame's
    // index as 4 big-endian bytes.
    void SendBurst(uint16_t id, std::size_t count);
    void SendRaw(std::vector<uint8_t> bytes);
    void SendText(std::string text);
    // Half of the frame, then the TCP connection goes without a close frame.
    void CloseMidFrame(const WsPeerFrame& frame);
    // An orderly WebSocket close of every connection.
    void CloseConnections();
    // The TCP connections go without a close frame.
    void DropConnections();

    std::vector<WsPeerMessage> Messages() const;
    // The frames of every received binary message that holds whole frames.
    std::vector<WsPeerFrame> Frames() const;
    std::size_t MessageCount() const;
    // TCP connections accepted, refused ones included.
    std::size_t ConnectionCount() const;
    // Connections with a finished handshake that are still open.
    std::size_t OpenCount() const;
    // How each open connection ended, in order: the code of the close frame
    // read, or 1006 when the connection went without one.
    std::vector<uint16_t> CloseCodes() const;
    bool WaitForCloses(std::size_t count, std::chrono::milliseconds limit) const;

    // Bounded waits until at least `count` have arrived, or until exactly
    // `count` connections are open.
    bool WaitForMessages(std::size_t count, std::chrono::milliseconds limit) const;
    bool WaitForFrames(std::size_t count, std::chrono::milliseconds limit) const;
    bool WaitForConnections(std::size_t count, std::chrono::milliseconds limit) const;
    bool WaitForOpen(std::size_t count, std::chrono::milliseconds limit) const;

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

}  // namespace poke::test
