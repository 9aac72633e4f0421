/*
 * Pins the byte order and bounds behaviour of WriteByteUtil and ReadByteUtil against hand-written
 * hex, then checks that MsgCodec gives the same frame whether it encodes into one buffer or wraps
 * a finished body.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "client/net/protocol/MsgCodec.h"
#include "client/net/protocol/ReadByteUtil.h"
#include "client/net/protocol/WriteByteUtil.h"
#include "common.pb.h"
#include "tests/net/protocol/ByteTestUtil.h"

namespace poke {
namespace {

using test::Hex;
using test::ToHex;

TEST(ByteUtil, WriterPutsTheMostSignificantByteFirst) {
    WriteByteUtil w;
    w.WriteUInt16(0x4004);
    w.WriteUInt32(0x00000011);
    w.WriteUInt16(0);
    w.WriteUInt32(0xDEADBEEF);
    EXPECT_EQ(ToHex(w.GetBytes()), "40 04 00 00 00 11 00 00 DE AD BE EF");
    w.Release();
    EXPECT_TRUE(w.GetBytes().empty());
}

TEST(ByteUtil, ReaderReadsBackAndRefusesToReadPastTheEnd) {
    ReadByteUtil r(Hex("40 04 DE AD BE EF 01 02 03"));
    EXPECT_EQ(r.GetUInt16(), 0x4004);
    EXPECT_EQ(r.GetUInt32(), 0xDEADBEEFu);
    // Six of the nine bytes are used by now, so three remain and a four-byte read has to give no
    // value.
    EXPECT_FALSE(r.GetUInt32().has_value());
    EXPECT_EQ(r.Index(), 6) << "a failed read leaves the cursor";

    std::array<uint8_t, 2> small{};
    EXPECT_FALSE(r.Copy(3, small)) << "no room in the cache";
    EXPECT_FALSE(r.Copy(-1, small));
    EXPECT_TRUE(r.Copy(2, small));
    EXPECT_EQ(ToHex(small), "01 02");
    EXPECT_EQ(r.GetUInt16(), std::nullopt);
    EXPECT_EQ(r.Index(), 8);
}

TEST(FrameWriting, OneBufferEncodingMatchesHeaderPlusBody) {
    common::PlayerInfo info;
    // A length of 300 is past the 127 that fits one varint byte, so the string's length prefix
    // takes two (AC 02).
    info.set_roleid(std::string(300, 'r'));
    info.set_gold(-5);
    const std::vector<uint8_t> body = MsgCodec::EncodeBody(info);
    EXPECT_EQ(MsgCodec::EncodeFrame(eMsgId::CMD_S2C_ROLE_REFRESH_PLAYER_INFO, info, 77),
              MsgCodec::WriteFrame(eMsgId::CMD_S2C_ROLE_REFRESH_PLAYER_INFO, body, 77));
}

}  // namespace
}  // namespace poke
