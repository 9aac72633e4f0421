#include <google/protobuf/unknown_field_set.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/net/protocol/MsgCodec.h"
#include "client/net/protocol/ProtoEncoder.h"
#include "encoding_test.pb.h"
#include "engine/platform/Log.h"
#include "tests/net/protocol/ByteTestUtil.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::Hex;
using test::ToHex;

std::string Encoded(const google::protobuf::Message& m) {
    return ToHex(test::EncodeBothWays(m));
}

template <typename T>
T DecodeOk(const std::string& hex) {
    auto r = MsgCodec::Decode<T>(eMsgId::None, Hex(hex));
    EXPECT_TRUE(r.ok()) << r.error().message;
    return r.ok() ? r.value() : T();
}

TEST(EncodingRules, RequiredScalarsAreWrittenEvenWhenNeverSet) {
    enctest::Rules m;
    // req_int, req_bool and req_colour at zero; the required text, bytes and message hold no value.
    EXPECT_EQ(Encoded(m), "08 00 10 00 90 01 00");
    m.set_req_text("");
    m.set_req_bytes("");
    m.mutable_req_inner();
    EXPECT_EQ(Encoded(m), "08 00 10 00 1A 00 22 00 90 01 00 A2 01 00");
}

TEST(EncodingRules, OptionalFieldsAtTheirDefaultAreLeftOutEvenWhenSet) {
    enctest::Rules m;
    m.set_opt_int(0);
    m.set_opt_long(0);
    m.set_opt_ulong(0);
    m.set_opt_bool(false);
    m.set_opt_text("");
    m.set_opt_colour(enctest::RED);
    m.set_opt_fixed(0);
    m.set_opt_double(0.0);
    m.set_late(0);
    EXPECT_EQ(Encoded(m), "08 00 10 00 90 01 00");
}

TEST(EncodingRules, DefaultsSetInsideCompleteMessagesAreLeftOutToo) {
    // With every required field present libprotobuf's own writer would emit
    // these set defaults; the encoder must notice and leave them out.
    auto complete = [] {
        enctest::Rules m;
        m.set_req_int(0);
        m.set_req_bool(false);
        m.set_req_colour(enctest::RED);
        m.set_req_text("t");
        m.mutable_req_inner()->add_b(1);
        m.set_req_bytes("b");
        return m;
    };
    ASSERT_TRUE(complete().IsInitialized());
    const std::string base = Encoded(complete());
    EXPECT_EQ(base, "08 00 10 00 1A 01 74 22 02 10 01 90 01 00 A2 01 01 62");
    const std::vector<std::function<void(enctest::Rules&)>> defaults = {
        [](auto& m) { m.set_opt_int(0); },
        [](auto& m) { m.set_opt_ulong(0); },
        [](auto& m) { m.set_opt_bool(false); },
        [](auto& m) { m.set_opt_text(""); },
        [](auto& m) { m.set_opt_colour(enctest::RED); },
        [](auto& m) { m.set_opt_fixed(0); },
        [](auto& m) { m.set_opt_double(0.0); },
        [](auto& m) { m.set_late(0); },
        [](auto& m) { m.mutable_req_inner()->set_a(0); },  // one level down
    };
    for (size_t i = 0; i < defaults.size(); ++i) {
        SCOPED_TRACE(i);
        enctest::Rules m = complete();
        defaults[i](m);
        EXPECT_EQ(Encoded(m), base);
    }
    enctest::Chain deep;
    deep.mutable_next()->mutable_next()->set_text("");
    EXPECT_EQ(Encoded(deep), "0A 02 0A 00");
}

TEST(EncodingRules, BytesAndMessagesAreWrittenWhenTheyHoldAValueEvenIfEmpty) {
    enctest::Rules m;
    m.set_opt_bytes("");
    m.mutable_opt_inner();
    EXPECT_EQ(Encoded(m), "08 00 10 00 52 00 5A 00 90 01 00");
    // Decoding keeps the difference between no value and an empty value.
    auto back = DecodeOk<enctest::Rules>(Encoded(m));
    EXPECT_TRUE(back.has_opt_bytes());
    EXPECT_TRUE(back.has_opt_inner());
    EXPECT_FALSE(back.has_req_inner());
}

TEST(EncodingRules, NegativeIntsTakeTenBytesAndFieldsGoInNumberOrder) {
    enctest::Rules m;
    m.set_late(1);  // declared first, numbered last
    m.set_opt_int(-1);
    m.set_req_int(2);
    EXPECT_EQ(Encoded(m), "08 02 10 00 28 FF FF FF FF FF FF FF FF FF 01 90 01 00 F0 01 01");
}

TEST(EncodingRules, RepeatedFieldsAreNeverPackedButPackedInputIsRead) {
    enctest::Rules m;
    m.add_rep_int(1);
    m.add_rep_int(-1);
    m.add_rep_int(300);
    m.add_rep_colour(enctest::WIDE);
    EXPECT_EQ(Encoded(m), "08 00 10 00 78 01 78 FF FF FF FF FF FF FF FF FF 01 78 AC 02 90 01 00 98 01 F5 03");

    // Field 15 packed: 7A <len> 01 02 03.
    auto packed = DecodeOk<enctest::Rules>("7A 03 01 02 03");
    ASSERT_EQ(packed.rep_int_size(), 3);
    EXPECT_EQ(packed.rep_int(2), 3);
    EXPECT_EQ(Encoded(packed), "08 00 10 00 78 01 78 02 78 03 90 01 00");
}

TEST(EncodingRules, EmptyListsWriteNothingAndEmptyBodyReadsAsDefaults) {
    auto m = DecodeOk<enctest::Rules>("");
    EXPECT_EQ(m.req_int(), 0);
    EXPECT_EQ(m.req_text(), "");
    EXPECT_FALSE(m.has_req_inner());
    EXPECT_EQ(m.rep_inner_size(), 0);
    EXPECT_EQ(m.opt_colour(), enctest::RED);
    m.mutable_rep_text();  // touching an empty list changes nothing on the wire
    EXPECT_EQ(Encoded(m), "08 00 10 00 90 01 00");
}

TEST(EncodingRules, MissingRequiredFieldsDoNotFailDecoding) {
    // Only opt_int; every required field is absent.
    auto m = DecodeOk<enctest::Rules>("28 07");
    EXPECT_EQ(m.opt_int(), 7);
    EXPECT_FALSE(m.has_req_int());
}

TEST(EncodingRules, UnknownFieldsKeepArrivalOrderAndFollowKnownFields) {
    // Unknown 9 (text), then known 5, then unknown 3 (varint) and 2 (bool) out of order.
    auto m = DecodeOk<enctest::RulesOlder>("4A 01 78 28 07 18 09 10 01");
    EXPECT_EQ(m.opt_int(), 7);
    EXPECT_EQ(m.GetReflection()->GetUnknownFields(m).field_count(), 3);
    EXPECT_EQ(Encoded(m), "08 00 28 07 4A 01 78 18 09 10 01");
}

TEST(EncodingRules, UnknownFieldsInsideNestedMessagesSurviveToo) {
    // Chain.next holds an unknown field 7 after its known text.
    auto m = DecodeOk<enctest::Chain>("0A 05 12 01 61 38 01");
    EXPECT_EQ(m.next().text(), "a");
    EXPECT_EQ(Encoded(m), "0A 05 12 01 61 38 01");
}

TEST(EncodingRules, UnknownEnumValueReadsAsFirstMemberAndIsWrittenBackLast) {
    auto m = DecodeOk<enctest::WithColour>("08 09 10 04");
    EXPECT_EQ(m.colour(), enctest::RED);
    EXPECT_FALSE(m.has_colour());
    EXPECT_EQ(m.after(), 4);
    EXPECT_EQ(Encoded(m), "10 04 08 09");

    // A zero that arrived explicitly is still left out; the unknown value stays.
    EXPECT_EQ(Encoded(DecodeOk<enctest::WithColour>("08 09 10 00")), "08 09");
}

TEST(EncodingRules, NestedMessagesLongerThan127BytesGetAWideLength) {
    enctest::Chain outer;
    outer.mutable_next()->set_text(std::string(200, 'x'));
    outer.mutable_next()->mutable_next()->set_text(std::string(20000, 'y'));
    const std::vector<uint8_t> ours = test::EncodeBothWays(outer);
    std::string stock;
    ASSERT_TRUE(outer.SerializePartialToString(&stock));
    // Every field is set to a non-default value, so the stock writer agrees byte for byte.
    EXPECT_EQ(ours, test::Bytes(stock));
}

TEST(EncodingRules, EncodeToAppendsAfterWhatIsThere) {
    std::vector<uint8_t> out = {0xAA};
    enctest::RulesOlder m;
    m.set_opt_int(1);
    ProtoEncoder::EncodeTo(m, out);
    EXPECT_EQ(ToHex(out), "AA 08 00 28 01");
}

TEST(Decoding, BadBodiesAreErrorsLoggedWithTheirIdAndLeaveNothingHalfFilled) {
    const std::vector<std::string> bad = {
        "28",           // tag without its value
        "0A 05 61",     // length past the end
        "07 00",        // wire type 7 does not exist
        "00 01",        // field number 0
        "7A 02 01",     // packed run cut short
        "0C",           // end of a group never started
    };
    for (const std::string& hex : bad) {
        SCOPED_TRACE(hex);
        test::LogCapture log;
        enctest::Rules out;
        out.set_opt_int(99);
        Result<void> r = MsgCodec::DecodeInto(eMsgId::CMD_S2C_GAME_BEGIN, Hex(hex), out);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(out.ByteSizeLong(), 0u) << "the target is cleared";
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find("failed to decode 16391"), std::string::npos) << log.Errors()[0];
    }
}

TEST(Decoding, DecodeIntoStartsFromAClearedMessage) {
    enctest::Rules out;
    out.set_opt_text("stale");
    ASSERT_TRUE(MsgCodec::DecodeInto(eMsgId::None, Hex("28 01"), out).ok());
    EXPECT_FALSE(out.has_opt_text());
    EXPECT_EQ(out.opt_int(), 1);
}

TEST(BareValues, RefuseTypesWithoutAFieldOneOfTheRightKind) {
    EXPECT_FALSE(MsgCodec::EncodeBareValue(enctest::Chain::descriptor(), 5).ok()) << "field 1 is a message";
    EXPECT_FALSE(MsgCodec::EncodeBareValue(enctest::Inner::descriptor(), "text").ok()) << "field 1 is a number";
    EXPECT_FALSE(MsgCodec::EncodeBareValue(static_cast<const google::protobuf::Descriptor*>(nullptr), 1).ok());
    EXPECT_FALSE(MsgCodec::EncodeBareValue(eMsgId::CMD_S2C_ROLE_SET_PLAYER_INFO, 1).ok()) << "an id without a body";
}

}  // namespace
}  // namespace poke
