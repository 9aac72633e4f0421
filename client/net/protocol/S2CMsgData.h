#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "client/net/protocol/MsgId.h"
#include "engine/patch/PatchSlot.h"

namespace google::protobuf {
class Message;
}

namespace poke {

// The body of a received frame: a view into the bytes the frame was cut from.
// The bytes stay alive as long as any view on them does, so the re-assembler
// can move on without copying bodies out.
class BodyBytes {
public:
    BodyBytes() = default;
    // `data` points at the body's first byte and shares ownership of the bytes around it.
    BodyBytes(std::shared_ptr<const uint8_t> data, size_t size) : mData(std::move(data)), mSize(size) {
        ENGINE_SLOT_CTOR(BodyBytes, mData, size);
    }

    const uint8_t* data() const {
        ENGINE_SLOT(BodyBytes, data);
        return mData.get();
    }
    size_t size() const {
        ENGINE_SLOT(BodyBytes, size);
        return mData ? mSize : 0;
    }
    std::span<const uint8_t> Span() const {
        ENGINE_SLOT(BodyBytes, Span);
        return {data(), size()};
    }
    // False once released (or when the record never had a body stream).
    bool IsOpen() const {
        ENGINE_SLOT(BodyBytes, IsOpen);
        return mData != nullptr;
    }
    void Release() {
        ENGINE_SLOT(BodyBytes, Release);
        mData.reset();
        mSize = 0;
    }

private:
    std::shared_ptr<const uint8_t> mData;
    size_t mSize = 0;
};

// One received message as the whole client passes it around, copied by value.
struct S2CMsgData {
    eMsgId ms{};
    BodyBytes ob;
    // A decoded body travelling with the record; none of the receive paths fills it.
    std::shared_ptr<google::protobuf::Message> data;
    uint32_t session = 0;
    uint16_t errorCode = 0;
    // Total frame length (header included) for a frame from a connection.
    uint32_t size = 0;

    // Drops this copy's view of the body; other copies keep theirs valid.
    void Release() {
        ENGINE_SLOT(S2CMsgData, Release);
        ob.Release();
    }
};

}  // namespace poke
