#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "client/net/protocol/MsgCodec.h"
#include "client/net/protocol/TcpConnectPack.h"
#include "engine/platform/Log.h"
#include "tests/net/protocol/ByteTestUtil.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::Hex;
using test::ToHex;
using Bytes = std::vector<uint8_t>;

Bytes Frame(uint16_t id, uint32_t session, const Bytes& body, uint16_t errorCode = 0) {
    Bytes f = MsgCodec::WriteFrame(static_cast<eMsgId>(id), body, session);
    f[6] = static_cast<uint8_t>(errorCode >> 8);
    f[7] = static_cast<uint8_t>(errorCode);
    return f;
}

struct Seen {
    uint16_t id;
    uint32_t session;
    uint16_t errorCode;
    uint32_t size;
    std::string body;
    bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Seen& s) {
    return os << "{" << s.id << " s" << s.session << " e" << s.errorCode << " n" << s.size << " [" << s.body << "]}";
}

void Collect(const TcpConnectPack::PackResult& r, std::vector<Seen>& out) {
    for (const S2CMsgData& f : r.frames) {
        out.push_back({static_cast<uint16_t>(f.ms), f.session, f.errorCode, f.size, ToHex(f.ob.Span())});
    }
}

// Three frames: an empty body, a short one, and one long enough to span many pieces.
Bytes Stream(std::vector<Seen>* expected) {
    Bytes body2(300);
    for (size_t i = 0; i < body2.size(); ++i) body2[i] = static_cast<uint8_t>(i);
    const Bytes a = Frame(16389, 1, {});
    const Bytes b = Frame(12290, 2, Hex("0A 01 37"), 169);
    const Bytes c = Frame(16391, 0xFFFFFFFF, body2);
    if (expected != nullptr) {
        *expected = {{16389, 1, 0, 12, ""},
                     {12290, 2, 169, 15, "0A 01 37"},
                     {16391, 0xFFFFFFFF, 0, 312, ToHex(body2)}};
    }
    Bytes all = a;
    all.insert(all.end(), b.begin(), b.end());
    all.insert(all.end(), c.begin(), c.end());
    return all;
}

TEST(TcpConnectPack, AnySplitIntoTwoOrThreeMessagesGivesTheSameFrames) {
    std::vector<Seen> expected;
    const Bytes all = Stream(&expected);
    for (size_t i = 0; i <= all.size(); ++i) {
        // Second cut at a few places after the first, including right behind it.
        for (size_t j : {i, std::min(all.size(), i + 1), std::min(all.size(), i + 13), all.size()}) {
            TcpConnectPack pack;
            std::vector<Seen> seen;
            Collect(pack.GetData(std::span(all).subspan(0, i)), seen);
            Collect(pack.GetData(std::span(all).subspan(i, j - i)), seen);
            Collect(pack.GetData(std::span(all).subspan(j)), seen);
            ASSERT_EQ(seen, expected) << "cut at " << i << " and " << j;
            EXPECT_EQ(pack.HeldBytes(), 0u);
        }
    }
}

TEST(TcpConnectPack, ByteByByteDeliveryGivesEachFrameWhenItsLastByteArrives) {
    std::vector<Seen> expected;
    const Bytes all = Stream(&expected);
    TcpConnectPack pack;
    std::vector<Seen> seen;
    std::vector<size_t> completedAt;
    for (size_t i = 0; i < all.size(); ++i) {
        auto r = pack.GetData(std::span(all).subspan(i, 1));
        if (!r.frames.empty()) completedAt.push_back(i + 1);
        Collect(r, seen);
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(completedAt, (std::vector<size_t>{12, 27, 339}));
}

TEST(TcpConnectPack, SeveralFramesInOneMessageComeOutTogetherInOrder) {
    std::vector<Seen> expected;
    Bytes all = Stream(&expected);
    // Plus the first bytes of a fourth frame, which waits.
    const Bytes d = Frame(16392, 9, Hex("08 01"));
    all.insert(all.end(), d.begin(), d.begin() + 5);
    TcpConnectPack pack;
    std::vector<Seen> seen;
    Collect(pack.GetData(Bytes(all)), seen);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(pack.HeldBytes(), 5u);

    seen.clear();
    Collect(pack.GetData(std::span(d).subspan(5)), seen);
    EXPECT_EQ(seen, (std::vector<Seen>{{16392, 9, 0, 14, "08 01"}}));
    EXPECT_EQ(pack.HeldBytes(), 0u);
}

TEST(TcpConnectPack, ElevenBytesWaitForTheRest) {
    const Bytes f = Frame(16388, 201, Hex("01 02 03 04 05"));
    TcpConnectPack pack;
    EXPECT_TRUE(pack.GetData(std::span(f).subspan(0, 11)).frames.empty());
    auto r = pack.GetData(std::span(f).subspan(11));
    ASSERT_EQ(r.frames.size(), 1u);
    EXPECT_EQ(ToHex(r.frames[0].ob.Span()), "01 02 03 04 05");
}

TEST(TcpConnectPack, BodiesStayValidAfterThePackMovesOnAndAfterOtherCopiesRelease) {
    TcpConnectPack pack;
    const Bytes f1 = Frame(1, 1, Hex("AA BB"));
    const Bytes f2 = Frame(2, 2, Hex("CC"));
    Bytes first = f1;
    first.insert(first.end(), f2.begin(), f2.begin() + 3);
    auto r1 = pack.GetData(first);
    auto r2 = pack.GetData(std::span(f2).subspan(3));
    ASSERT_EQ(r1.frames.size(), 1u);
    ASSERT_EQ(r2.frames.size(), 1u);

    S2CMsgData copy = r1.frames[0];
    r1.frames[0].Release();
    EXPECT_FALSE(r1.frames[0].ob.IsOpen());
    EXPECT_EQ(r1.frames[0].ob.size(), 0u);
    EXPECT_EQ(ToHex(copy.ob.Span()), "AA BB");
    EXPECT_EQ(ToHex(r2.frames[0].ob.Span()), "CC");
}

TEST(TcpConnectPack, LengthsThatCanNeverBeCutAreProtocolErrorsAndDropWhatIsHeld) {
    const Bytes good = Frame(16389, 5, Hex("01"));
    struct Case {
        const char* what;
        uint32_t total;
    } cases[] = {{"zero", 0}, {"below the header", 11}, {"above 16 MiB", TcpConnectPack::kMaxFrameSize + 1},
                 {"all ones", 0xFFFFFFFF}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes bad = Frame(16391, 0, {});
        bad[2] = static_cast<uint8_t>(c.total >> 24);
        bad[3] = static_cast<uint8_t>(c.total >> 16);
        bad[4] = static_cast<uint8_t>(c.total >> 8);
        bad[5] = static_cast<uint8_t>(c.total);
        // A good frame, then the bad header, then more bytes.
        Bytes in = good;
        in.insert(in.end(), bad.begin(), bad.end());
        in.insert(in.end(), good.begin(), good.end());

        TcpConnectPack pack;
        std::vector<std::string> errors;
        auto r = [&] {
            test::LogCapture log;
            auto cut = pack.GetData(in);
            errors = log.Errors();
            return cut;
        }();

        EXPECT_TRUE(r.protocolError);
        ASSERT_EQ(r.frames.size(), 1u) << "the frame before the bad header is still delivered";
        EXPECT_EQ(r.frames[0].session, 5u);
        EXPECT_EQ(pack.HeldBytes(), 0u);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].rfind("failed to cut frame", 0), 0u) << errors[0];

        // A fresh start after the drop works.
        auto next = pack.GetData(good);
        EXPECT_FALSE(next.protocolError);
        EXPECT_EQ(next.frames.size(), 1u);
    }
}

TEST(TcpConnectPack, ExactlySixteenMiBIsAccepted) {
    const Bytes body(TcpConnectPack::kMaxFrameSize - TcpConnectPack::kHeaderSize, 0x5A);
    TcpConnectPack pack;
    auto r = pack.GetData(Frame(16391, 1, body));
    EXPECT_FALSE(r.protocolError);
    ASSERT_EQ(r.frames.size(), 1u);
    EXPECT_EQ(r.frames[0].size, TcpConnectPack::kMaxFrameSize);
}

TEST(TcpConnectPack, OneCutHandsOnAtMostAQueuesWorthOfFrames) {
    const Bytes empty = Frame(16389, 1, {});
    auto framesOf = [&](size_t count, size_t tail) {
        Bytes in;
        in.reserve(empty.size() * (count + 1));
        for (size_t i = 0; i < count; ++i) in.insert(in.end(), empty.begin(), empty.end());
        in.insert(in.end(), empty.begin(), empty.begin() + static_cast<std::ptrdiff_t>(tail));
        return in;
    };
    const size_t limit = TcpConnectPack::kMaxFramesPerCut;
    test::LogCapture log;
    {
        SCOPED_TRACE("the limit, with a frame's start held for later");
        TcpConnectPack pack;
        auto r = pack.GetData(framesOf(limit, 5));
        EXPECT_FALSE(r.protocolError);
        EXPECT_EQ(r.frames.size(), limit);
        EXPECT_EQ(pack.HeldBytes(), 5u);
    }
    for (bool split : {false, true}) {
        SCOPED_TRACE(split ? "one over, the last frame completing a held start" : "one over the limit");
        TcpConnectPack pack;
        if (split) {
            ASSERT_TRUE(pack.GetData(Bytes(empty.begin(), empty.begin() + 4)).frames.empty());
        }
        Bytes in = framesOf(split ? limit : limit + 1, 0);
        if (split) in.insert(in.begin(), empty.begin() + 4, empty.end());
        auto r = pack.GetData(in);
        EXPECT_TRUE(r.protocolError);
        EXPECT_TRUE(r.tooManyFrames);
        EXPECT_TRUE(r.frames.empty());
        EXPECT_EQ(pack.HeldBytes(), 0u);
        EXPECT_EQ(pack.GetData(empty).frames.size(), 1u) << "a fresh start after the drop works";
    }
}

TEST(TcpConnectPack, HeaderReadersAnswerZeroForMissingBytes) {
    const Bytes thirteen = Hex("00 01 00 00 00 0C 00 00 00 00 00 00 FF");
    EXPECT_EQ(TcpConnectPack::GetUInt32(thirteen, 10), 0u);
    EXPECT_EQ(TcpConnectPack::GetUInt32(thirteen, 9), 0xFFu);
    EXPECT_EQ(TcpConnectPack::GetUInt16(thirteen, 12), 0u);
    EXPECT_EQ(TcpConnectPack::GetUInt16(thirteen, 11), 0xFFu);
    EXPECT_EQ(TcpConnectPack::GetUInt16(thirteen, -1), 0u);
    EXPECT_EQ(TcpConnectPack::GetSize(thirteen), 12u);
    EXPECT_EQ(TcpConnectPack::GetSize(std::span(thirteen).subspan(0, 11)), 0u);
    EXPECT_EQ(TcpConnectPack::GetSize({}), 0u);
}

TEST(TcpConnectPackBytesUtil, UnionAndSubBytes) {
    using U = TcpConnectPack::BytesUtil;
    EXPECT_EQ(ToHex(U::UnionBytes(Hex("01 02"), Hex("03"))), "01 02 03");
    EXPECT_TRUE(U::UnionBytes({}, {}).empty());

    const Bytes data = Hex("01 02 03");
    EXPECT_EQ(ToHex(*U::SubBytes(data, 1)), "02 03");
    EXPECT_EQ(ToHex(*U::SubBytes(data, 0)), "01 02 03");
    EXPECT_FALSE(U::SubBytes(data, 3).has_value());

    test::LogCapture log;
    EXPECT_FALSE(U::SubBytes(data, 4).has_value());
    EXPECT_FALSE(U::SubBytes(data, -1).has_value());
    const auto errors = log.Errors();
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "subBytes is wrong,index out range"), 2);
}

}  // namespace
}  // namespace poke
