#pragma once

// What the table handler fuzzers share: a reader that turns the fuzzer's bytes
// into numbers and strings (zeros once the bytes run out, so a driver never
// reads past them), a game connection that swallows every send, and the
// delivery of one server frame with the clock stepped after it.
#include <google/protobuf/message.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "client/net/IWebFuction.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/S2CMsgData.h"
#include "engine/time/Engine.h"

namespace poke::fuzz {

class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> bytes) : mBytes(bytes) {}
    bool Empty() const { return mPos >= mBytes.size(); }
    uint8_t U8() { return Empty() ? 0 : mBytes[mPos++]; }
    // Two bytes, low first, as a signed 16-bit value.
    int32_t I16() {
        // Two statements: the operands of | may be read in either order.
        const uint32_t low = U8();
        const uint32_t high = U8();
        const uint16_t v = static_cast<uint16_t>(low | (high << 8));
        return static_cast<int16_t>(v);
    }
    // Up to `n` bytes as they stand; fewer when the input ends first.
    std::string Raw(size_t n) {
        const size_t left = Empty() ? 0 : mBytes.size() - mPos;
        const size_t take = n < left ? n : left;
        std::string out(reinterpret_cast<const char*>(mBytes.data() + mPos), take);
        mPos += take;
        return out;
    }

private:
    std::span<const uint8_t> mBytes;
    size_t mPos = 0;
};

// A game connection that swallows every send (it still sizes the message, so
// a broken one shows).
class SwallowWeb : public IWebFuction {
public:
    void Connect() override {}
    void AsyClose() override {}
    void ReConnect() override {}
    void Close() override {}
    void SendMsg(eMsgId, const google::protobuf::Message* ob) override {
        if (ob) (void)ob->ByteSizeLong();
    }
    GetMsgHook mGetMsgHook() const override { return {}; }
    void mGetMsgHook(GetMsgHook) override {}
    SendMsgHook mSendMsgHook() const override { return {}; }
    void mSendMsgHook(SendMsgHook) override {}
};

// Queues one server frame of `id` with `code` and `body`, then steps the clock
// by `step` seconds so the main thread hands it to the handlers.
inline void DeliverFrame(eMsgId id, uint16_t code, const std::string& body, double step) {
    auto held = std::make_shared<std::string>(body);
    S2CMsgData frame;
    frame.ms = id;
    frame.errorCode = code;
    frame.ob = BodyBytes(std::shared_ptr<const uint8_t>(held, reinterpret_cast<const uint8_t*>(held->data())),
                         held->size());
    NetMgr::Instance().AddServerMsg(frame);
    engine::Engine::Instance().Step(step);
}

}  // namespace poke::fuzz
