/*
 * Fills an instance of each message type in four schema files through reflection, encodes it and
 * decodes it again. CatalogueTypes supplies the descriptors and FillAll the values, so a message
 * added to one of these files is covered without a new test. The encoded bytes are compared with
 * protobuf's own output, and the decoded message is compared with the one that went in.
 */
#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/message_differencer.h>

#include <functional>
#include <string>
#include <vector>

#include "account.pb.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/net/protocol/ProtoEncoder.h"
#include "common.pb.h"
#include "game.pb.h"
#include "role.pb.h"
#include "tests/net/protocol/ByteTestUtil.h"

namespace poke {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::DescriptorPool;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

std::vector<const Descriptor*> CatalogueTypes() {
    // Naming one type of each file links its descriptors in.
    const FileDescriptor* files[] = {account::Login::descriptor()->file(), common::PlayerInfo::descriptor()->file(),
                                     game::Begin::descriptor()->file(), role::LoginRsp::descriptor()->file()};
    std::vector<const Descriptor*> out;
    // The lambda is held in a std::function captured by reference so that it can call itself. A
    // type is listed before the types nested in it.
    std::function<void(const Descriptor*)> walk = [&](const Descriptor* d) {
        out.push_back(d);
        for (int i = 0; i < d->nested_type_count(); ++i) walk(d->nested_type(i));
    };
    for (const FileDescriptor* f : files) {
        for (int i = 0; i < f->message_type_count(); ++i) walk(f->message_type(i));
    }
    return out;
}

// Sets every field to a value that differs from its default (two elements per
// list), down to a few levels of nesting. Returns whether every field could be.
bool FillAll(Message& m, int depth) {
    const Reflection* r = m.GetReflection();
    const Descriptor* d = m.GetDescriptor();
    bool complete = true;
    for (int i = 0; i < d->field_count(); ++i) {
        const FieldDescriptor* f = d->field(i);
        const int n = f->is_repeated() ? 2 : 1;
        for (int k = 0; k < n; ++k) {
            // Alternates the sign and stays at least 2 away from zero: field 0 gets 2, field 1
            // gets -3, and the two elements of a list at index 0 get 2 and -3.
            const int64_t v = (i + k) % 2 ? -(i + k + 2) : (i + k + 2);
            switch (f->cpp_type()) {
                case FieldDescriptor::CPPTYPE_INT32:
                    f->is_repeated() ? r->AddInt32(&m, f, int32_t(v)) : r->SetInt32(&m, f, int32_t(v));
                    break;
                case FieldDescriptor::CPPTYPE_INT64:
                    f->is_repeated() ? r->AddInt64(&m, f, v << 40) : r->SetInt64(&m, f, v << 40);
                    break;
                case FieldDescriptor::CPPTYPE_UINT32:
                    // The top bit is set so that a value wrongly widened as signed shows up: as a
                    // varint, 0x80000000 takes five bytes, but ten once sign-extended.
                    f->is_repeated() ? r->AddUInt32(&m, f, 0x80000000u + i) : r->SetUInt32(&m, f, 0x80000000u + i);
                    break;
                case FieldDescriptor::CPPTYPE_UINT64:
                    f->is_repeated() ? r->AddUInt64(&m, f, (uint64_t{1} << 63) + i)
                                     : r->SetUInt64(&m, f, (uint64_t{1} << 63) + i);
                    break;
                case FieldDescriptor::CPPTYPE_FLOAT:
                    f->is_repeated() ? r->AddFloat(&m, f, 1.5f) : r->SetFloat(&m, f, 1.5f);
                    break;
                case FieldDescriptor::CPPTYPE_DOUBLE:
                    f->is_repeated() ? r->AddDouble(&m, f, -2.25) : r->SetDouble(&m, f, -2.25);
                    break;
                case FieldDescriptor::CPPTYPE_BOOL:
                    f->is_repeated() ? r->AddBool(&m, f, true) : r->SetBool(&m, f, true);
                    break;
                case FieldDescriptor::CPPTYPE_ENUM: {
                    const auto* e = f->enum_type();
                    const auto* value = e->value(e->value_count() - 1);
                    // A list element is written even when it equals the default, so only a
                    // singular field can be stuck here. An optional one then marks the message
                    // incomplete, while a required one does not.
                    if (!f->is_repeated() && value->number() == f->default_value_enum()->number()) {
                        complete = complete && f->is_required();  // a one-member enum only has its default
                        r->SetEnumValue(&m, f, value->number());
                        break;
                    }
                    f->is_repeated() ? r->AddEnumValue(&m, f, value->number()) : r->SetEnumValue(&m, f, value->number());
                    break;
                }
                case FieldDescriptor::CPPTYPE_STRING: {
                    // The explicit length of 2 keeps the leading zero byte, which would otherwise
                    // end the literal at once. Text fields get a two-byte UTF-8 character plus a
                    // number that differs between the elements of a list.
                    const std::string s = f->type() == FieldDescriptor::TYPE_BYTES ? std::string("\x00\xFF", 2)
                                                                                   : "t\xC3\xA9" + std::to_string(i + k);
                    f->is_repeated() ? r->AddString(&m, f, s) : r->SetString(&m, f, s);
                    break;
                }
                case FieldDescriptor::CPPTYPE_MESSAGE:
                    // Ends the recursion for types that contain themselves. The root is depth 0,
                    // so messages at depths 0 to 3 get their scalars, and a message field found at
                    // depth 3 stays unset, even a required one.
                    if (depth >= 3) {
                        complete = false;
                        break;
                    }
                    // FillAll stands on the left of && so that it runs even when complete is
                    // already false. With the operands swapped, the short circuit would leave
                    // later submessages empty.
                    complete = FillAll(f->is_repeated() ? *r->AddMessage(&m, f) : *r->MutableMessage(&m, f), depth + 1) &&
                               complete;
                    break;
            }
        }
    }
    return complete;
}

TEST(CatalogueRoundTrip, EveryMessageWithEveryFieldSetSurvivesOurEncoderAndMatchesStockBytes) {
    const auto types = CatalogueTypes();
    ASSERT_GT(types.size(), 300u);
    // Counts the types FillAll could fill completely. For 338 types the bar below is 3042 / 10 =
    // 304 in integer division, so at least 305 have to be complete.
    int complete = 0;
    for (const Descriptor* d : types) {
        SCOPED_TRACE(d->full_name());
        const Message* prototype = google::protobuf::MessageFactory::generated_factory()->GetPrototype(d);
        std::unique_ptr<Message> m(prototype->New());
        complete += FillAll(*m, 0);

        const std::vector<uint8_t> ours = test::EncodeBothWays(*m);
        // With nothing at its default, the rules and the stock writer agree.
        std::string stock;
        // The partial variant does not insist on required fields, which can be missing where
        // FillAll stopped at its depth limit.
        ASSERT_TRUE(m->SerializePartialToString(&stock));
        EXPECT_EQ(test::ToHex(ours), test::ToHex(stock));

        auto back = MsgCodec::Decode(eMsgId::None, *prototype, ours);
        ASSERT_TRUE(back.ok()) << back.error().message;
        EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(*m, *back.value()));
        // Encoding the decoded copy has to reproduce the same bytes, so decoding neither drops nor
        // reorders anything that reaches the wire.
        EXPECT_EQ(test::EncodeBothWays(*back.value()), ours);
    }
    // Most types are flat enough to be filled completely; a drop here means the filler broke.
    EXPECT_GT(complete, static_cast<int>(types.size()) * 9 / 10);
}

}  // namespace
}  // namespace poke
