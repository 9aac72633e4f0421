// The encoder's three ways to the same bytes: the generated writer's output
// brought into form where it lies (complete messages), the same output copied
// with required scalars added (incomplete ones), and the field-by-field writer
// (shapes the generated writer cannot be trusted with, here a packed list).
#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/text_format.h>

#include <memory>
#include <string>
#include <vector>

#include "client/net/protocol/MsgCodec.h"
#include "client/net/protocol/ProtoEncoder.h"
#include "encoding_test.pb.h"
#include "tests/net/protocol/ByteTestUtil.h"

namespace poke {
namespace {

using google::protobuf::DescriptorPool;
using google::protobuf::DynamicMessageFactory;
using google::protobuf::FileDescriptorProto;
using google::protobuf::Message;
using test::ToHex;

// Two runtime-only types: both are DynamicMessage in C++, told apart only by
// their descriptors. `Packed` has a packed list, which the generated-writer
// path refuses.
class DynamicTypes : public ::testing::Test {
protected:
    void SetUp() override {
        FileDescriptorProto file;
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(R"pb(
            name: "dyn.proto" package: "dyn" syntax: "proto2"
            message_type {
              name: "Small"
              field { name: "a" number: 1 label: LABEL_OPTIONAL type: TYPE_INT32 }
              field { name: "b" number: 2 label: LABEL_REQUIRED type: TYPE_INT32 }
            }
            message_type {
              name: "Other"
              field { name: "x" number: 1 label: LABEL_OPTIONAL type: TYPE_STRING }
              field { name: "y" number: 3 label: LABEL_OPTIONAL type: TYPE_INT64 }
            }
            message_type {
              name: "Packed"
              field { name: "v" number: 1 label: LABEL_REPEATED type: TYPE_INT32 options { packed: true } }
              field { name: "c" number: 2 label: LABEL_OPTIONAL type: TYPE_INT32 }
            }
            message_type {
              name: "Holder"
              field { name: "p" number: 1 label: LABEL_OPTIONAL type: TYPE_MESSAGE type_name: ".dyn.Packed" }
            }
        )pb", &file));
        ASSERT_NE(mPool.BuildFile(file), nullptr);
    }

    std::unique_ptr<Message> New(const std::string& name) {
        const auto* d = mPool.FindMessageTypeByName("dyn." + name);
        return std::unique_ptr<Message>(mFactory.GetPrototype(d)->New());
    }

    static void Set(Message& m, const std::string& field, int64_t v) {
        const auto* f = m.GetDescriptor()->FindFieldByName(field);
        if (f->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_INT64) {
            m.GetReflection()->SetInt64(&m, f, v);
        } else if (f->is_repeated()) {
            m.GetReflection()->AddInt32(&m, f, static_cast<int32_t>(v));
        } else {
            m.GetReflection()->SetInt32(&m, f, static_cast<int32_t>(v));
        }
    }

    DescriptorPool mPool;
    DynamicMessageFactory mFactory{&mPool};
};

TEST_F(DynamicTypes, TypesSharingOneCxxClassAreEncodedByTheirOwnDescriptor) {
    auto small = New("Small");
    Set(*small, "a", 0);  // a set default: left out
    Set(*small, "b", 5);
    auto other = New("Other");
    Set(*other, "y", 0);
    other->GetReflection()->SetString(other.get(), other->GetDescriptor()->FindFieldByName("x"), "q");
    // Alternating, so a lookup keyed on the C++ class alone would hand one the other's rules.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(ToHex(test::EncodeBothWays(*small)), "10 05");
        EXPECT_EQ(ToHex(test::EncodeBothWays(*other)), "0A 01 71");
    }
}

TEST_F(DynamicTypes, HeadroomComesFirstOnEveryPath) {
    enctest::Chain complete;  // no required field: rewritten in place
    complete.mutable_next()->set_text("");
    enctest::RulesOlder incomplete;  // req_int unset: copied with it added
    incomplete.set_opt_int(1);
    auto packed = New("Packed");  // written field by field
    Set(*packed, "v", 1);
    Set(*packed, "v", 2);
    Set(*packed, "c", 0);

    struct Case {
        const Message* msg;
        std::string body;
    };
    const std::vector<Case> cases = {
        {&complete, "0A 00"},
        {&incomplete, "08 00 28 01"},
        {packed.get(), "08 01 08 02"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.msg->GetTypeName());
        std::vector<uint8_t> out = {0xAA};
        ProtoEncoder::EncodeTo(*c.msg, out, 3);
        EXPECT_EQ(ToHex(out), "AA 00 00 00 " + c.body);
        EXPECT_EQ(ToHex(test::EncodeBothWays(*c.msg)), c.body);

        const std::vector<uint8_t> frame = MsgCodec::EncodeFrame(eMsgId::None, *c.msg, 7);
        const std::vector<uint8_t> body = ProtoEncoder::Encode(*c.msg);
        EXPECT_EQ(frame, MsgCodec::WriteFrame(eMsgId::None, body, 7));
    }
}

TEST_F(DynamicTypes, APackedListBelowTheTopStillGetsWrittenUnpacked) {
    auto holder = New("Holder");
    Message* packed = holder->GetReflection()->MutableMessage(holder.get(), holder->GetDescriptor()->field(0));
    Set(*packed, "v", 1);
    Set(*packed, "v", 300);
    // Complete, so the in-place path is tried first; it must give up on the packed list.
    ASSERT_TRUE(holder->IsInitialized());
    EXPECT_EQ(ToHex(test::EncodeBothWays(*holder)), "0A 05 08 01 08 AC 02");
}

// The bytes the rules ask for when every dropped field was never set: the
// stock writer's bytes of a complete message without set defaults.
std::string Stock(const Message& m) {
    std::string s;
    EXPECT_TRUE(m.SerializeToString(&s));
    return ToHex(test::Bytes(s));
}

TEST(InPlaceForm, DropsShiftWhatFollowsAndShrinkNestedLengths) {
    // A drop two levels down takes the middle message from 128 bytes (a
    // two-byte length) to 126 (a one-byte length); the text after it moves.
    enctest::Chain m;
    m.mutable_next()->mutable_next()->set_text("");
    m.mutable_next()->set_text(std::string(122, 'x'));
    m.set_text("z");
    enctest::Chain want = m;
    want.mutable_next()->mutable_next()->clear_text();
    EXPECT_EQ(ToHex(test::EncodeBothWays(m)), Stock(want));
    EXPECT_EQ(ToHex(test::EncodeBothWays(m)).substr(0, 8), "0A 7E 0A");

    // Drops before, inside and between nested messages and list elements.
    enctest::Rules r;
    r.set_req_int(3);
    r.set_req_bool(true);
    r.set_req_text("t");
    r.mutable_req_inner()->set_a(0);
    r.mutable_req_inner()->add_b(0);  // list elements are kept, zero or not
    r.set_req_colour(enctest::GREEN);
    r.set_req_bytes("");
    r.set_opt_int(0);
    r.mutable_opt_inner()->set_a(0);
    r.add_rep_inner()->set_a(0);
    r.add_rep_inner()->set_a(4);
    r.add_rep_inner()->set_a(0);
    r.set_opt_text("");
    r.set_late(0);
    ASSERT_TRUE(r.IsInitialized());
    enctest::Rules rw = r;
    rw.mutable_req_inner()->clear_a();
    rw.clear_opt_int();
    rw.mutable_opt_inner()->clear_a();
    rw.mutable_rep_inner(0)->clear_a();
    rw.mutable_rep_inner(2)->clear_a();
    rw.clear_opt_text();
    rw.clear_late();
    EXPECT_EQ(ToHex(test::EncodeBothWays(r)), Stock(rw));
}

TEST(InPlaceForm, UnknownFieldsOfACompleteMessageStayLastAndUntouched) {
    // Unknown 9 (text), unknown 3 (a zero varint, still no default to drop),
    // known opt_int at its default, then number 5 again with a wire type it
    // does not have, which makes it an unknown field too.
    auto m = MsgCodec::Decode<enctest::RulesOlder>(eMsgId::None, test::Hex("08 02 4A 00 18 00 28 00 2A 01 41"));
    ASSERT_TRUE(m.ok());
    ASSERT_TRUE(m.value().IsInitialized());
    EXPECT_EQ(ToHex(test::EncodeBothWays(m.value())), "08 02 4A 00 18 00 2A 01 41");
}

}  // namespace
}  // namespace poke
