/*
 * Drives protobuf messages from Lua scripts and then checks the same objects from C++. Most tests
 * put a shared Seat into the global "seat", run a chunk that reads or writes its fields, and look
 * at the result through the C++ pointer they kept. The rest build messages in Lua and read them
 * there or after they are handed back. Failed writes are covered too: they must come back as
 * script errors and leave the message as it was. The proto library has to be opened on the state
 * before a script touches a message.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/lua/LuaProto.h"
#include "engine/lua/LuaState.h"
#include "lua_test.pb.h"

namespace engine {
namespace {

class LuaProtoTest : public ::testing::Test {
protected:
    LuaProtoTest() {
        // With an empty hook, the failures these tests provoke are seen only through the result of
        // DoString.
        lua.SetErrorHook([](std::string_view, const LuaError&) {});
        LuaProto::OpenLibrary(lua);
    }
    // The global and the returned pointer share one object, so a write in Lua shows in C++ at
    // once, with nothing to copy back. The pointer is handed over as the generic Message type;
    // scripts still reach the fields of Seat by name.
    std::shared_ptr<luatest::Seat> PushSeat() {
        auto seat = std::make_shared<luatest::Seat>();
        lua.SetGlobal("seat", std::shared_ptr<google::protobuf::Message>(seat));
        return seat;
    }
    // Success gives the marker text "(no error)" instead of an empty string, so a case that
    // wrongly succeeds prints something readable when its expected message is not found.
    std::string Fails(const std::string& code) {
        auto r = lua.DoString(code);
        return r.ok() ? std::string("(no error)") : r.error().message;
    }
    LuaState lua;
};

TEST_F(LuaProtoTest, ScalarsReadAndWriteByName) {
    auto seat = PushSeat();
    seat->set_index(4);
    // In Lua 2^40 is a float and stays one after // 1, so the gold line also shows that a float
    // with a whole value is accepted by an integer field. 4294967295 is 2^32 - 1, the largest
    // value an unsigned 32-bit field holds.
    ASSERT_TRUE(lua.DoString("assert(seat.index == 4)\n"
                             "assert(seat.name == '' and seat.gold == 0 and seat.ready == false)\n"
                             "seat.name = 'ana'; seat.gold = 2^40 // 1; seat.ready = true\n"
                             "seat.rate = 0.5; seat.flags = 4294967295; seat.blob = 'a\\0b'\n")
                    .ok());
    EXPECT_EQ(seat->name(), "ana");
    EXPECT_EQ(seat->gold(), int64_t{1} << 40);
    EXPECT_TRUE(seat->ready());
    EXPECT_DOUBLE_EQ(seat->rate(), 0.5);
    EXPECT_EQ(seat->flags(), 4294967295u);
    // The length 3 is given because the text has a zero byte in the middle; without it the
    // expected string would stop after "a".
    EXPECT_EQ(seat->blob(), std::string("a\0b", 3));
    // Assigning nil to this scalar clears it, so the field becomes unset and does not merely hold
    // an empty text.
    ASSERT_TRUE(lua.DoString("seat.name = nil").ok());
    EXPECT_FALSE(seat->has_name());
}

TEST_F(LuaProtoTest, NestedMessagesEnumsAndRepeatedFields) {
    auto seat = PushSeat();
    // Writing one past the end of a list appends: hand has one card when hand[2] is set, and
    // scores has one entry when scores[2] is set. Writing to an existing index, as scores[1] = 4
    // does, replaces the entry. An enum takes either its name or its number.
    ASSERT_TRUE(lua.DoString("assert(seat.shown == nil)\n"
                             "seat.shown = { value = 9, suit = 2 }\n"
                             "seat.shown.suit = 'HEART'\n"
                             "local c = seat.hand:Add({ value = 1 })\n"
                             "c.value = 11\n"
                             "seat.hand[2] = proto.new('luatest.Card', { value = 12, suit = 2 })\n"
                             "seat.scores:Add(5); seat.scores[2] = 6; seat.scores[1] = 4\n"
                             "assert(#seat.hand == 2 and seat.hand[2].suit == 2 and seat.hand[3] == nil)\n"
                             "assert(#seat.scores == 2 and seat.scores[1] == 4)\n"
                             "seat.next = { index = 2, next = { index = 3 } }\n")
                    .ok());
    EXPECT_EQ(seat->shown().value(), 9);
    EXPECT_EQ(seat->shown().suit(), luatest::HEART);
    ASSERT_EQ(seat->hand_size(), 2);
    // Lua counts list entries from 1 and C++ from 0, so this is the card Lua calls seat.hand[1].
    // Its 11 was written through the proxy that Add returned, over the initial 1.
    EXPECT_EQ(seat->hand(0).value(), 11);
    EXPECT_EQ(seat->hand(1).suit(), luatest::CLUB);
    ASSERT_EQ(seat->scores_size(), 2);
    EXPECT_EQ(seat->scores(0), 4);
    EXPECT_EQ(seat->scores(1), 6);
    EXPECT_EQ(seat->next().next().index(), 3);
    // A whole list replaces the old one.
    ASSERT_TRUE(lua.DoString("seat.scores = { 7, 8, 9 }").ok());
    EXPECT_EQ(seat->scores_size(), 3);
}

TEST_F(LuaProtoTest, NestedProxiesStayValidAfterTheRootIsDropped) {
    auto seat = PushSeat();
    seat->add_hand()->set_value(3);
    ASSERT_TRUE(lua.DoString("card = seat.hand[1]; hand = seat.hand; seat = nil").ok());
    seat.reset();  // C++ lets go too; Lua's proxies keep the root alive
    // A full collection clears away the dropped "seat" proxy, so only card and hand are left to
    // hold the message when the next chunk uses them.
    lua_gc(lua.Raw(), LUA_GCCOLLECT);
    ASSERT_TRUE(lua.DoString("assert(card.value == 3); hand:Add({ value = 4 }); assert(#hand == 2)").ok());
    // Replacing a list leaves an old element proxy pointing at a live object
    // (the sanitizer builds catch a dangling one).
    ASSERT_TRUE(lua.DoString("local s = proto.new('luatest.Seat'); s.hand = { { value = 1 } }\n"
                             "local e = s.hand[1]; s.hand = { { value = 2 }, { value = 5 } }\n"
                             "collectgarbage(); assert(math.type(e.value) == 'integer'); e.value = 6")
                    .ok());
}

// Each case must fail with its own message. 2^31 is one above the largest signed 32-bit value. For
// scores[5] the allowed range is 1 to 2 because the list holds one entry and the next position may
// be used to append.
TEST_F(LuaProtoTest, BadWritesAreErrorsThatLeaveTheMessageAlone) {
    auto seat = PushSeat();
    seat->set_index(1);
    seat->add_scores(1);
    struct Case {
        const char* code;
        const char* message;
    } cases[] = {
        {"seat.nope = 1", "no field 'nope' in message luatest.Seat"},
        {"return seat.nope", "no field 'nope' in message luatest.Seat"},
        {"seat.index = 'x'", "field luatest.Seat.index: integer expected, got string"},
        {"seat.index = 2^31", "field luatest.Seat.index: value 2147483648 out of range"},
        {"seat.flags = -1", "out of range"},
        {"seat.ready = 1", "boolean expected, got number"},
        {"seat.shown = { suit = 7 }", "7 is not a value of luatest.Suit"},
        {"seat.shown = proto.new('luatest.Seat')", "luatest.Card expected, got luatest.Seat"},
        {"seat.shown = nil", "cannot be cleared"},
        {"seat.scores = { 1, 'two' }", "integer expected, got string"},
        {"seat.scores[5] = 1", "index out of range (1 to 2)"},
        {"proto.new('luatest.Missing')", "no message type 'luatest.Missing'"},
    };
    for (const auto& c : cases) {
        std::string got = Fails(c.code);
        EXPECT_NE(got.find(c.message), std::string::npos) << c.code << " -> " << got;
    }
    EXPECT_EQ(seat->index(), 1);
    // The failed table write with suit = 7 must not leave a half-filled card behind, so the field
    // still counts as unset.
    EXPECT_FALSE(seat->has_shown());
    ASSERT_EQ(seat->scores_size(), 1);
    EXPECT_EQ(seat->scores(0), 1);
}

TEST_F(LuaProtoTest, MessageMadeInLuaComesBackToCpp) {
    ASSERT_TRUE(lua.DoString("function make() local s = proto.new('luatest.Seat', { index = 8 })\n"
                             "s.hand:Add({ value = 2 }); return s end\n"
                             "function self_copy(s) s.next = s; return s end")
                    .ok());
    auto made = lua.Global("make").Call<std::shared_ptr<google::protobuf::Message>>();
    ASSERT_TRUE(made.ok());
    // The call returns the generic Message type, so the cast checks that a Seat came back. The raw
    // pointer only borrows the object, and "made" must stay alive while it is used.
    auto* seat = dynamic_cast<luatest::Seat*>(made->get());
    ASSERT_NE(seat, nullptr);
    EXPECT_EQ(seat->index(), 8);
    EXPECT_EQ(seat->hand(0).value(), 2);
    // A message assigned into itself is copied first, not looped over.
    auto copied = lua.Global("self_copy").Call<std::shared_ptr<google::protobuf::Message>>(*made);
    ASSERT_TRUE(copied.ok());
    // The script changes the object that "seat" points to. The copy is taken before next is set,
    // so the chain ends after one step: next has index 8 and no next of its own.
    EXPECT_EQ(seat->next().index(), 8);
    EXPECT_FALSE(seat->next().has_next());
}

}  // namespace
}  // namespace engine
