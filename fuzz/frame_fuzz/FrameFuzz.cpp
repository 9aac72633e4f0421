// Received bytes, split into WebSocket messages as the input's first bytes say,
// go through the re-assembler; every frame cut is decoded under each body type
// of its id. A body that decodes must encode the same way on both encoder
// paths, decode again, and encode to the same bytes a second time.
#include <google/protobuf/message.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "client/net/protocol/MsgCodec.h"
#include "client/net/protocol/MsgIdTable.h"
#include "client/net/protocol/ProtoEncoder.h"
#include "client/net/protocol/TcpConnectPack.h"
#include "engine/platform/Log.h"

namespace {

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

void DecodeEveryWay(const poke::S2CMsgData& frame) {
    const auto info = poke::MsgIdTable::Find(frame.ms);
    if (!info) return;
    for (std::size_t i = 0; i < info->BodyTypeCount(); ++i) {
        auto msg = poke::MsgIdTable::NewBody(frame.ms, i);
        if (!msg) continue;
        if (!poke::MsgCodec::DecodeInto(frame.ms, frame.ob.Span(), *msg).ok()) continue;

        const std::vector<uint8_t> once = poke::ProtoEncoder::Encode(*msg);
        std::vector<uint8_t> reference;
        poke::ProtoEncoder::EncodeFieldByField(*msg, reference);
        Check(once == reference);

        auto again = poke::MsgIdTable::NewBody(frame.ms, i);
        Check(poke::MsgCodec::DecodeInto(frame.ms, once, *again).ok());
        Check(poke::ProtoEncoder::Encode(*again) == once);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEcho(false);  // every bad body logs a line
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // First byte: number of cuts (0..7); then one byte per cut: piece length - 1.
    const std::size_t cuts = data[0] & 7u;
    if (size < 1 + cuts) return 0;
    std::vector<std::size_t> pieces;
    for (std::size_t i = 0; i < cuts; ++i) pieces.push_back(std::size_t{data[1 + i]} + 1);
    std::span<const uint8_t> rest(data + 1 + cuts, size - 1 - cuts);

    poke::TcpConnectPack pack;
    std::size_t total = 0;
    auto feed = [&](std::span<const uint8_t> piece, bool owned) {
        total += piece.size();
        auto cut = owned ? pack.GetData(std::vector<uint8_t>(piece.begin(), piece.end())) : pack.GetData(piece);
        std::size_t framed = 0;
        for (const poke::S2CMsgData& f : cut.frames) {
            Check(f.size >= poke::TcpConnectPack::kHeaderSize && f.size <= poke::TcpConnectPack::kMaxFrameSize);
            Check(f.ob.size() == f.size - poke::TcpConnectPack::kHeaderSize);
            framed += f.size;
            DecodeEveryWay(f);
        }
        Check(pack.HeldBytes() <= total);
    };
    bool owned = false;
    for (std::size_t len : pieces) {
        const std::size_t n = len < rest.size() ? len : rest.size();
        feed(rest.subspan(0, n), owned);
        rest = rest.subspan(n);
        owned = !owned;
    }
    feed(rest, owned);
    return 0;
}
