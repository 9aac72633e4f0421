#include <gtest/gtest.h>

#include <utility>

#include "client/localserver/rummy500/RummyAi.h"
#include "client/localserver/rummy500/ServerTurn.h"
#include "tests/localserver_rummy500/TestTableFixture.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::Card;
using test::Cards;
using test::kFrame;
using test::kMe;
using test::List;
using testServer::kRobotId;

// The robot's turn from a set hand and a set draw: the player discards, the
// robot plays, and what reaches the player is the robot's turn seen from
// the table.
struct RobotTurn {
    test::TestTable table;
    double turnAt = 0;

    RobotTurn(uint64_t seed, const char* hand, const char* draw, std::vector<const char*> melds)
        : table(seed) {
        table.EnterToFirstTurn();
        table.Bot().mCards = Cards(hand);
        table.Robot().mCards_ = Cards(hand);
        table.Data().mPileCards = Cards(draw);
        for (const char* meld : melds) table.Data().mTableCards.push_back(Cards(meld));
        table.frames.Clear();
        table.Discard(kMe, 27);
        test::Frames(2);
        turnAt = Turns().at(0).first;
    }
    void Play(double seconds) { test::Seconds(seconds); }

    template <class M>
    std::vector<std::pair<double, M>> OfRobot(eMsgId ms) const {
        std::vector<std::pair<double, M>> out;
        for (auto& f : table.frames.Of<M>(ms))
            if (f.second.role() == kRobotId) out.push_back(std::move(f));
        return out;
    }
    std::vector<std::pair<double, game::TurnPersianRummy>> Turns() const {
        return table.frames.Of<game::TurnPersianRummy>(eMsgId::CMD_S2C_GAME_PERSIANRUMMY_TURN);
    }
    auto Picks() const {
        return OfRobot<game::PickCardPersianRummyS2C>(eMsgId::CMD_S2C_GAME_PERSIANRUMMY_PICK);
    }
    auto Sticks() const {
        return OfRobot<game::StickCardPersianRummyS2C>(eMsgId::CMD_S2C_GAME_PERSIANRUMMY_STICK);
    }
    auto Discards() const {
        return OfRobot<game::DisCardPersianRummyS2C>(eMsgId::CMD_S2C_GAME_PERSIANRUMMY_DISCARD);
    }
};

// (draw after the turn, discard after the draw) of a turn with no meld in reach.
std::pair<double, double> NoMeldTurn(uint64_t seed, int32_t& discarded) {
    test::ResetTable();
    test::ClientTable({});
    RobotTurn turn(seed, "2C 4D 6S 8H TC", "QD", {});
    turn.Play(10);
    const auto picks = turn.Picks();
    const auto discards = turn.Discards();
    EXPECT_EQ(picks.size(), 1u);
    EXPECT_EQ(discards.size(), 1u);
    if (picks.empty() || discards.empty()) return {};
    discarded = discards[0].second.card();
    return {picks[0].first - turn.turnAt, discards[0].first - picks[0].first};
}

// With no meld in reach the robot draws 1-3 s after its turn and discards
// the card it drew 3-5 s after its search; the seeded source repeats both.
TEST(RummyAi, DrawsAndDiscardsAfterItsSeededDelays) {
    int32_t discarded = 0;
    const auto first = NoMeldTurn(11, discarded);
    EXPECT_EQ(discarded, Card("QD"));
    EXPECT_GE(first.first, 1.0);
    EXPECT_LE(first.first, 3.0 + 2 * kFrame);
    // The search takes a few frames of its own.
    EXPECT_GE(first.second, 3.0);
    EXPECT_LE(first.second, 5.0 + 12 * kFrame);

    const auto again = NoMeldTurn(11, discarded);
    EXPECT_DOUBLE_EQ(again.first, first.first);
    EXPECT_DOUBLE_EQ(again.second, first.second);
}

// The hint joins table meld 1 and could lie alone as well: the lowest slot
// wins; the robot then discards its last card 2-4 s after the meld's reply.
TEST(RummyAi, LaysItsHintOnTheLowestSlotThatTakesItThenDiscards) {
    test::ClientTable({"5C 6C 7C", "8H 9H TH"});
    RobotTurn turn(5, "JH QH 2S 4D 9C", "KH", {"5C 6C 7C", "8H 9H TH"});
    turn.Play(12);

    const auto sticks = turn.Sticks();
    ASSERT_EQ(sticks.size(), 1u);
    EXPECT_EQ(sticks[0].second.index(), 1);
    EXPECT_EQ(List(sticks[0].second.pickcards()), Cards("8H 9H TH JH QH KH"));
    const auto picks = turn.Picks();
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_GE(sticks[0].first - picks[0].first, 2.0);
    EXPECT_LE(sticks[0].first - picks[0].first, 4.0 + 12 * kFrame);

    const auto discards = turn.Discards();
    ASSERT_EQ(discards.size(), 1u);
    EXPECT_EQ(discards[0].second.card(), Card("9C"));
    EXPECT_GE(discards[0].first - sticks[0].first, 2.0);
    EXPECT_LE(discards[0].first - sticks[0].first, 4.0 + 2 * kFrame);
    EXPECT_EQ(turn.table.Robot().mCards_, Cards("2S 4D"));
    EXPECT_EQ(turn.Turns().back().second.id(), kMe);
}

// A meld that empties the hand is its last request: no discard follows.
TEST(RummyAi, RequestsNoDiscardAfterItsMeldEmptiesItsHand) {
    test::ClientTable({});
    RobotTurn turn(5, "JH QH", "KH", {});
    turn.Play(12);

    const auto sticks = turn.Sticks();
    ASSERT_EQ(sticks.size(), 1u);
    EXPECT_EQ(sticks[0].second.index(), 0);
    EXPECT_EQ(List(sticks[0].second.pickcards()), Cards("JH QH KH"));
    EXPECT_TRUE(turn.Discards().empty());
    EXPECT_TRUE(turn.table.Robot().mCards_.empty());
    EXPECT_TRUE(testServer::ServerTurn::Instance().IsRoundOver());
}

// Without the client's table data there are no melds to lay against: the
// robot lays nothing and discards its last card as when it finds no hint.
TEST(RummyAi, WithoutTheTableDataLaysNothingAndDiscardsItsLastCard) {
    RobotTurn turn(5, "JH QH 2S", "KH", {});
    turn.Play(12);

    EXPECT_TRUE(turn.Sticks().empty());
    const auto picks = turn.Picks();
    const auto discards = turn.Discards();
    ASSERT_EQ(picks.size(), 1u);
    ASSERT_EQ(discards.size(), 1u);
    EXPECT_EQ(discards[0].second.card(), Card("KH"));
    EXPECT_GE(discards[0].first - picks[0].first, 3.0);
    EXPECT_LE(discards[0].first - picks[0].first, 5.0 + 12 * kFrame);
}

TEST(RummyAi, MessagesForAnotherPlayerChangeNothing) {
    test::TestTable table;
    table.EnterToFirstTurn();
    testServer::RummyAi& robot = table.Robot();
    const std::vector<int32_t> hand = robot.mCards_;
    test::LogCapture log;

    auto turn = std::make_shared<game::TurnPersianRummy>();
    turn->set_id(kRobotId);
    robot.RecMessage("someone", eMsgId::CMD_S2C_GAME_PERSIANRUMMY_TURN, turn);
    auto pick = std::make_shared<game::PickCardPersianRummyS2C>();
    pick->set_role(kMe);
    pick->add_pickcards(Card("KH"));
    robot.RecMessage(kRobotId, eMsgId::CMD_S2C_GAME_PERSIANRUMMY_PICK, pick);
    auto discard = std::make_shared<game::DisCardPersianRummyS2C>();
    discard->set_role(kMe);
    discard->set_card(hand.back());
    robot.RecMessage(kRobotId, eMsgId::CMD_S2C_GAME_PERSIANRUMMY_DISCARD, discard);
    table.frames.Clear();
    test::Seconds(6);

    EXPECT_TRUE(log.Has("....................................not my id:someone"));
    EXPECT_EQ(robot.mCards_, hand);
    EXPECT_TRUE(table.frames.Ids().empty());
}

}  // namespace
}  // namespace poke
