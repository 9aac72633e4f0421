/*
 * Rebuilds length-prefixed frames from a byte stream whose messages need not line up with them. A
 * 12-byte header holds, big-endian, the id at offset 0, the total length at 2, the error code at 6
 * and the session at 8. GetData passes a shared block of bytes to CutFrom, at once or through
 * CutHeld, and CutFrom makes the frames and keeps the unfinished tail in mBytes_. While mBytes_ is
 * not empty, new bytes must go behind it, or the stream loses its order.
 */
#include "client/net/protocol/TcpConnectPack.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "client/core/CustomDebug.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

TcpConnectPack::PackResult TcpConnectPack::GetData(std::span<const uint8_t> data) {
    ENGINE_SLOT_OVERLOAD(TcpConnectPack, GetData, "(span<uint8_t>)", data);
    if (mBytes_.empty()) {
        // The usual case, whole frames in one message: one shared copy, no held buffer.
        std::shared_ptr<uint8_t[]> copy = std::make_shared_for_overwrite<uint8_t[]>(data.size());
        std::copy(data.begin(), data.end(), copy.get());
        const uint8_t* bytes = copy.get();
        // The frames point into this block after the caller's span has gone, which is why the
        // bytes are copied first.
        return CutFrom(std::shared_ptr<const uint8_t>(std::move(copy), bytes), data.size());
    }
    mBytes_.insert(mBytes_.end(), data.begin(), data.end());
    return CutHeld();
}

TcpConnectPack::PackResult TcpConnectPack::GetData(std::vector<uint8_t>&& data) {
    ENGINE_SLOT_OVERLOAD(TcpConnectPack, GetData, "(vector<uint8_t>)", data);
    if (mBytes_.empty()) {
        mBytes_ = std::move(data);
        return CutHeld();
    }
    mBytes_.insert(mBytes_.end(), data.begin(), data.end());
    return CutHeld();
}

TcpConnectPack::PackResult TcpConnectPack::CutHeld() {
    ENGINE_SLOT(TcpConnectPack, CutHeld);
    const size_t size = mBytes_.size();
    // A 5000-byte frame that comes in pieces of 1000 stays held for four of them and is cut on the
    // fifth. A bad header goes on to CutFrom as well, since no further bytes could complete it.
    if (size < kHeaderSize || (FrameEnd(mBytes_, 1) == 0 && !BadHeaderAt(mBytes_))) {
        return {};  // nothing whole yet: keep growing the held bytes
    }
    auto owner = std::make_shared<const std::vector<uint8_t>>(std::move(mBytes_));
    // CutFrom refills mBytes_ from the block it reads, so the two must be separate buffers.
    mBytes_ = {};
    const uint8_t* bytes = owner->data();
    return CutFrom(std::shared_ptr<const uint8_t>(std::move(owner), bytes), size);
}

size_t TcpConnectPack::FrameEnd(std::span<const uint8_t> held, size_t limit) {
    ENGINE_SLOT_STATIC(TcpConnectPack, FrameEnd, held, limit);
    size_t end = 0;
    for (size_t frames = 0; frames < limit && held.size() - end >= kHeaderSize; ++frames) {
        // With 40 bytes that start with frames of 12 and 20, end goes 0, 12, 32 and stops there,
        // as 8 bytes are no header. It never passes held.size(), so the subtractions cannot wrap.
        const uint32_t total = GetSize(held.subspan(end));
        if (total < kHeaderSize || total > kMaxFrameSize || held.size() - end < total) {
            break;
        }
        end += total;
    }
    return end;
}

bool TcpConnectPack::BadHeaderAt(std::span<const uint8_t> held) {
    ENGINE_SLOT_STATIC(TcpConnectPack, BadHeaderAt, held);
    // The run can stop at a short header, an incomplete body or an impossible length, and only the
    // last is bad. A total of 12 is a frame with an empty body; 11 is an error.
    const size_t at = FrameEnd(held);
    if (held.size() - at < kHeaderSize) {
        return false;
    }
    const uint32_t total = GetSize(held.subspan(at));
    return total < kHeaderSize || total > kMaxFrameSize;
}

TcpConnectPack::PackResult TcpConnectPack::CutFrom(std::shared_ptr<const uint8_t> chunk, size_t size) {
    ENGINE_SLOT(TcpConnectPack, CutFrom, chunk, size);
    PackResult result;
    const std::span<const uint8_t> bytes(chunk.get(), size);
    const size_t end = FrameEnd(bytes, kMaxFramesPerCut);
    // One whole frame past the limit refuses the entire block: 65536 frames pass, 65537 yield
    // none. After this check, end is also where the unlimited run in BadHeaderAt stops.
    if (FrameEnd(bytes.subspan(end), 1) > 0) {
        CustomDebug::LogError("failed to cut frames: more than " + std::to_string(kMaxFramesPerCut) +
                              " whole frames in one message");
        result.protocolError = result.tooManyFrames = true;
        std::vector<uint8_t>().swap(mBytes_);
        return result;
    }
    if (BadHeaderAt(bytes)) {
        const size_t at = end;
        CustomDebug::LogError("failed to cut frame: total length " + std::to_string(GetSize(bytes.subspan(at))) +
                              " is outside 12.." + std::to_string(kMaxFrameSize) + " (id " +
                              std::to_string(GetUInt16(bytes, static_cast<int32_t>(at))) + ")");
        result.protocolError = true;
    }
    // Whole frames ahead of a bad header are still returned, together with protocolError.
    for (size_t at = 0; at < end;) {
        const auto i = static_cast<int32_t>(at);
        S2CMsgData frame;
        frame.ms = static_cast<eMsgId>(GetUInt16(bytes, i));
        frame.size = GetUInt32(bytes, i + 2);
        frame.errorCode = GetUInt16(bytes, i + 6);
        frame.session = GetUInt32(bytes, i + 8);
        // Points at the body but shares ownership of the whole chunk, which therefore lives at
        // least as long as this pointer.
        frame.ob = BodyBytes(std::shared_ptr<const uint8_t>(chunk, chunk.get() + at + kHeaderSize),
                             frame.size - kHeaderSize);
        at += frame.size;
        result.frames.push_back(std::move(frame));
    }
    // What follows the last whole frame waits for more; after a bad header nothing is kept.
    if (result.protocolError) {
        std::vector<uint8_t>().swap(mBytes_);
    } else {
        mBytes_.assign(bytes.begin() + static_cast<std::ptrdiff_t>(end), bytes.end());
    }
    return result;
}

uint32_t TcpConnectPack::GetSize(std::span<const uint8_t> data) {
    ENGINE_SLOT_STATIC(TcpConnectPack, GetSize, data);
    if (data.size() < kHeaderSize) {
        return 0;
    }
    return GetUInt32(data, 2);
}

uint16_t TcpConnectPack::GetUInt16(std::span<const uint8_t> data, int32_t index) {
    ENGINE_SLOT_STATIC(TcpConnectPack, GetUInt16, data, index);
    // The sign is tested first: -1 as size_t, plus 2, would wrap to 1 and pass the size test.
    if (index < 0 || data.size() < static_cast<size_t>(index) + 2) {
        return 0;
    }
    return static_cast<uint16_t>((data[index] << 8) | data[index + 1]);
}

uint32_t TcpConnectPack::GetUInt32(std::span<const uint8_t> data, int32_t index) {
    ENGINE_SLOT_STATIC(TcpConnectPack, GetUInt32, data, index);
    if (index < 0 || data.size() < static_cast<size_t>(index) + 4) {
        return 0;
    }
    const auto i = static_cast<size_t>(index);
    // Each byte is widened before its shift; as a plain int, 0x80 << 24 would reach the sign bit.
    return (uint32_t{data[i]} << 24) | (uint32_t{data[i + 1]} << 16) | (uint32_t{data[i + 2]} << 8) |
           uint32_t{data[i + 3]};
}

std::vector<uint8_t> TcpConnectPack::BytesUtil::UnionBytes(std::span<const uint8_t> dest,
                                                           std::span<const uint8_t> right) {
    ENGINE_SLOT_STATIC(TcpConnectPack::BytesUtil, UnionBytes, dest, right);
    std::vector<uint8_t> out;
    out.reserve(dest.size() + right.size());
    out.insert(out.end(), dest.begin(), dest.end());
    out.insert(out.end(), right.begin(), right.end());
    return out;
}

std::optional<std::vector<uint8_t>> TcpConnectPack::BytesUtil::SubBytes(std::span<const uint8_t> data,
                                                                        int32_t count) {
    ENGINE_SLOT_STATIC(TcpConnectPack::BytesUtil, SubBytes, data, count);
    if (count < 0 || static_cast<size_t>(count) > data.size()) {
        CustomDebug::LogError("subBytes is wrong,index out range");
        return std::nullopt;
    }
    // Of 5 bytes, count 2 gives the last 3 and count 5 gives none. Empty data with count 0 also
    // ends here, without an error.
    if (static_cast<size_t>(count) == data.size()) {
        return std::nullopt;
    }
    return std::vector<uint8_t>(data.begin() + count, data.end());
}

}  // namespace poke
