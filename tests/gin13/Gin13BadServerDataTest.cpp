// Server data the table's flow needs but cannot use: the table asks the
// server for its state again once a deal, and leaves on a second time.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/core/LogType.h"
#include "tests/gin13/Gin13Fixture.h"
#include "tests/support/cards/CardText.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::Card;
using test::Cards;
using test::kOwnId;

// Thirteen cards make a full hand; the 14-card case copies this list before adding 8D, so the
// shared constant stays usable.
const std::vector<int32_t> kDeal = Cards("4H 5H 6H 9S TS X1 7C 7D 7S 2D KC QD 3S");
// Each 0xff byte has protobuf's varint continuation bit set, so the parser runs out of input
// before it completes a single field tag.
const std::string kNotAMessage("\xff\xff\xff\xff", 4);

game::Begin DealOf(const std::vector<int32_t>& cards) {
    game::Begin begin;
    begin.set_gameid(99001);
    for (int32_t c : cards) begin.add_cards(c);
    begin.set_joker(5);
    begin.set_turn(15);
    begin.set_declareturn(30);
    begin.set_bankerid("r-b");
    return begin;
}

void PushUndecodable(eMsgId id) {
    // Raw bytes cannot go through the wire's typed Push, so the frame is queued on the network
    // manager directly; callers run Frame() before checking the result.
    NetMgr::Instance().AddServerMsg(test::TableWire::Frame(id, kNotAMessage, 0));
}

struct BadServerData : test::Gin13Table {
    // The reconnect's link is up: the enter goes out again and is answered.
    void Reentered() {
        wire->Open();
        game::EnterGameRsp reply;
        *reply.add_players() = test::Player(kOwnId, 0);
        *reply.add_players() = test::Player("r-b", 1);
        *reply.add_players() = test::Player("r-c", 2);
        wire->Push(eMsgId::CMD_S2C_GAME_ENTER, reply);
        Frame();
    }
};

// Each case sends the same bad message twice. The first raises reconnects to 1 and keeps the
// player in the game; after the re-entry, the second leaves the count at 1, ends the game and
// opens one box and the lobby.
TEST_F(BadServerData, AnUnusableDealOrSettlementAsksForTheTableAgainOnceThenLeavesWithTheBox) {
    struct Case {
        const char* name;
        std::function<void(test::TableWire&)> bad;
    };
    const Case cases[] = {
        {"a deal that does not decode", [](test::TableWire&) { PushUndecodable(eMsgId::CMD_S2C_GAME_BEGIN); }},
        {"a deal of 14 cards",
         [](test::TableWire& w) {
             std::vector<int32_t> cards = kDeal;
             cards.push_back(Card("8D"));
             w.Push(eMsgId::CMD_S2C_GAME_BEGIN, DealOf(cards));
         }},
        {"a settlement that does not decode", [](test::TableWire&) { PushUndecodable(eMsgId::CMD_S2C_GAME_OVER); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::LogCapture log;
        test::OpenedViews().clear();
        // The case's name picks the setup: a settlement needs a hand dealt first, the bad deals
        // only a seated table. Renaming a case can therefore change what it tests.
        const bool settlement = std::string(c.name).find("settlement") != std::string::npos;
        if (settlement) {
            Deal(kDeal);
        } else {
            Seat();
        }
        test::TableWire* table = wire;
        c.bad(*table);
        Frame();
        EXPECT_EQ(table->reconnects, 1) << "the server is asked for the table again";
        EXPECT_TRUE(Gin13Rummy::mIsInGame);
        EXPECT_TRUE(Boxes().empty());
        EXPECT_EQ(log.Count(engine::LogType::Error, "bad server data"), 1);
        // An upper bound fits both setups: the settlement case already holds its 13 cards, while
        // the 14-card deal must not be taken over.
        EXPECT_LE(Hand().size(), 13u);

        // The replay brings the same again: the stay ends, never a loop.
        Reentered();
        c.bad(*table);
        Frame();
        EXPECT_EQ(table->reconnects, 1);
        EXPECT_FALSE(Gin13Rummy::mIsInGame);
        const std::vector<test::Box> boxes = Boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "NET_6");
        EXPECT_EQ(boxes[0].text, "NET_8");
        EXPECT_EQ(Opened(GameLobby::kLobbyView), 1);
    }
}

// Here a good deal and a new game come between the two bad messages, so the second one raises the
// count from 1 to 2 where the test above leaves the table.
TEST_F(BadServerData, TheAskIsOncePerDealAndAGoodReplayPlaysOn) {
    test::LogCapture log;
    Seat();
    PushUndecodable(eMsgId::CMD_S2C_GAME_BEGIN);
    Frame();
    ASSERT_EQ(wire->reconnects, 1);
    Reentered();
    wire->Push(eMsgId::CMD_S2C_GAME_BEGIN, DealOf(kDeal));
    Frame();
    EXPECT_EQ(Hand().size(), 13u) << "the replayed deal is played";
    // The next deal may ask again.
    Game().EnterNewGame();
    Frame();
    PushUndecodable(eMsgId::CMD_S2C_GAME_BEGIN);
    Frame();
    EXPECT_EQ(wire->reconnects, 2);
    EXPECT_TRUE(Gin13Rummy::mIsInGame);
    EXPECT_TRUE(Boxes().empty());
}

}  // namespace
}  // namespace poke
