#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "client/net/protocol/S2CMsgData.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// Turns received WebSocket messages back into frames. Every complete frame
// held is cut at once, in order; an incomplete tail waits for the next message.
// A header whose total length is below the header size or above the frame
// limit can never be cut past, so it is reported and everything held is dropped.
// So are bytes that hold more whole frames than one connection ever queues:
// a peer's message, not the client, must not decide how much memory a cut takes.
// Not thread-safe: its socket object calls it under its own lock.
class TcpConnectPack {
public:
    static constexpr uint32_t kHeaderSize = 12;
    static constexpr uint32_t kMaxFrameSize = 16u * 1024u * 1024u;
    // The most whole frames one cut hands on (a connection's inbound queue holds no more).
    static constexpr size_t kMaxFramesPerCut = 64u * 1024u;

    struct PackResult {
        std::vector<S2CMsgData> frames;
        bool protocolError = false;
        // Set with protocolError when the bytes held more than kMaxFramesPerCut whole frames.
        bool tooManyFrames = false;
    };

    TcpConnectPack() = default;

    PackResult GetData(std::span<const uint8_t> data);
    // Takes the buffer over when nothing is held, saving a copy.
    PackResult GetData(std::vector<uint8_t>&& data);

    size_t HeldBytes() const {
        ENGINE_SLOT(TcpConnectPack, HeldBytes);
        return mBytes_.size();
    }

    // Total-length field of a header; 0 when fewer than 12 bytes are given.
    static uint32_t GetSize(std::span<const uint8_t> data);
    // Big-endian value at `index`; 0 when the bytes are not all there.
    static uint16_t GetUInt16(std::span<const uint8_t> data, int32_t index);
    static uint32_t GetUInt32(std::span<const uint8_t> data, int32_t index);

    class BytesUtil {
    public:
        static std::vector<uint8_t> UnionBytes(std::span<const uint8_t> dest, std::span<const uint8_t> right);
        // The bytes after the first `count`; none when nothing is left, and
        // none with an error logged when `count` is out of range.
        static std::optional<std::vector<uint8_t>> SubBytes(std::span<const uint8_t> data, int32_t count);
    };

private:
    PackResult CutHeld();
    // Cuts every whole frame of `chunk`'s first `size` bytes and holds the rest.
    PackResult CutFrom(std::shared_ptr<const uint8_t> chunk, size_t size);
    // Where the run of whole, well-formed frames at the start of `held` ends;
    // the run stops after `limit` frames.
    static size_t FrameEnd(std::span<const uint8_t> held, size_t limit = SIZE_MAX);
    // Whether a complete header right after that run announces an impossible length.
    static bool BadHeaderAt(std::span<const uint8_t> held);

    std::vector<uint8_t> mBytes_;
};

}  // namespace poke
