#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "client/net/protocol/ProtoEncoder.h"
#include "client/net/protocol/ProtoReflect.h"
#include "encoding_test.pb.h"
#include "role.pb.h"
#include "tests/net/protocol/ByteTestUtil.h"

namespace poke {
namespace {

using V = ProtoReflect::Value;

TEST(ProtoReflect, BuildsACatalogueMessageByNamesAlone) {
    role::LoginRsp::descriptor();  // links the package in
    auto made = ProtoReflect::NewMessage("role.LoginRsp");
    ASSERT_TRUE(made.ok()) << made.error().message;
    auto& msg = *made.value();

    auto info = ProtoReflect::MutableMessage(msg, "playeinfo");
    ASSERT_TRUE(info.ok()) << info.error().message;
    ASSERT_TRUE(ProtoReflect::SetField(*info.value(), "roleId", V(std::string("7"))).ok());
    ASSERT_TRUE(ProtoReflect::SetField(*info.value(), "gold", V(int64_t{-5})).ok());

    const auto* typed = dynamic_cast<const role::LoginRsp*>(&msg);
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->playeinfo().roleid(), "7");
    EXPECT_EQ(typed->playeinfo().gold(), -5);
    EXPECT_EQ(std::get<int64_t>(ProtoReflect::GetField(*info.value(), "gold").value()), -5);
    EXPECT_TRUE(ProtoReflect::HasField(msg, "playeinfo").value());
}

TEST(ProtoReflect, ReadsAndWritesEveryKindAndRepeatedFields) {
    enctest::Rules m;
    EXPECT_TRUE(ProtoReflect::SetField(m, "req_bool", V(true)).ok());
    EXPECT_TRUE(ProtoReflect::SetField(m, "opt_ulong", V(std::numeric_limits<uint64_t>::max())).ok());
    EXPECT_TRUE(ProtoReflect::SetField(m, "opt_double", V(int64_t{3})).ok()) << "integers fit real fields";
    EXPECT_TRUE(ProtoReflect::SetField(m, "opt_colour", V(int64_t{501})).ok());
    EXPECT_TRUE(ProtoReflect::SetField(m, "opt_bytes", V(std::string("\0\1", 2))).ok());
    EXPECT_TRUE(ProtoReflect::AddElement(m, "rep_int", V(int64_t{4})).ok());
    EXPECT_TRUE(ProtoReflect::AddElement(m, "rep_int", V(uint64_t{5})).ok());
    auto inner = ProtoReflect::AddMessage(m, "rep_inner");
    ASSERT_TRUE(inner.ok());
    EXPECT_TRUE(ProtoReflect::SetField(*inner.value(), "a", V(int64_t{1})).ok());

    EXPECT_TRUE(m.req_bool());
    EXPECT_EQ(m.opt_ulong(), std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(m.opt_double(), 3.0);
    EXPECT_EQ(m.opt_colour(), enctest::WIDE);
    EXPECT_EQ(m.opt_bytes(), std::string("\0\1", 2));
    EXPECT_EQ(ProtoReflect::FieldSize(m, "rep_int").value(), 2);
    EXPECT_EQ(std::get<int64_t>(ProtoReflect::GetElement(m, "rep_int", 1).value()), 5);
    EXPECT_EQ(m.rep_inner(0).a(), 1);
    EXPECT_EQ(std::get<uint64_t>(ProtoReflect::GetField(m, "opt_ulong").value()), m.opt_ulong());
}

TEST(ProtoReflect, RefusesWhatDoesNotFitAndLeavesTheMessageAlone) {
    enctest::Rules m;
    struct Case {
        const char* field;
        V value;
    } cases[] = {
        {"no_such_field", V(int64_t{1})},
        {"req_int", V(int64_t{1} << 40)},           // out of int32 range
        {"opt_ulong", V(int64_t{-1})},              // negative into unsigned
        {"opt_int", V(std::string("1"))},           // text into a number
        {"req_bool", V(int64_t{1})},                // number into bool
        {"opt_colour", V(int64_t{2})},              // not a member
        {"opt_inner", V(int64_t{1})},               // a message field
        {"rep_int", V(int64_t{1})},                 // repeated through the singular call
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_FALSE(ProtoReflect::SetField(m, c.field, c.value).ok());
    }
    EXPECT_EQ(m.ByteSizeLong(), 0u);
    EXPECT_FALSE(ProtoReflect::GetElement(m, "rep_int", 0).ok()) << "index past the end";
    EXPECT_FALSE(ProtoReflect::AddElement(m, "opt_int", V(int64_t{1})).ok());
    EXPECT_FALSE(ProtoReflect::MutableMessage(m, "opt_int").ok());
    EXPECT_FALSE(ProtoReflect::NewMessage("role.NoSuchThing").ok());
}

}  // namespace
}  // namespace poke
