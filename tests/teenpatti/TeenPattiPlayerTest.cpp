/*
 * Pins how a table keeps its players by role id and by seat counted from the own player, and how
 * the turn record follows round messages. Each test takes a fresh table from EnterTable and brings
 * players in either as a whole list through RebuildWarpPlayer or one at a time through
 * AddOrFreshPlayer, followed by FreshAllPlayerPos when seats are to be read. "me" is the own role
 * id, so its server seat is the zero point for relative seats. Hand states, survivors and watchers
 * are then read back from the same player records.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/teenpatti/TeenPattiData.h"
#include "tests/support/log/LogCapture.h"
#include "tests/teenpatti/TeenPattiFixture.h"

namespace poke {
namespace {

using test::EnterTable;
using test::Seat;

// The relative seat is (server - own + 5) % 5. With the own seat at 3, server seat 0 gives (0 - 3
// + 5) % 5 = 2 and server seat 2 gives 4, so the count wraps past the highest seat.
TEST(TeenPattiPlayerTest, SeatsAreCountedFromTheOwnServerSeat) {
    struct Case {
        int32_t server;
        int32_t relative;
    } cases[] = {{3, 0}, {4, 1}, {0, 2}, {1, 3}, {2, 4}};
    auto data = EnterTable();
    TeenPattiPlayer& players = data->mPlayers;
    // Before the own record is known nobody can be seated.
    players.AddOrFreshPlayer(Seat("a", 0));
    players.FreshAllPlayerPos();
    EXPECT_TRUE(players.GetPlayers().Empty());
    EXPECT_EQ(players.TrnsltRltnPos(0), -1);

    // "a" is not added again: its record was kept while it had no seat, and the next refresh must
    // place it, at (0 - 3 + 5) % 5 = 2.
    players.AddOrFreshPlayer(Seat("me", 3));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.server);
        EXPECT_EQ(players.TrnsltRltnPos(c.server), c.relative);
    }
    players.FreshAllPlayerPos();
    EXPECT_EQ(players.GetPlayerByPos(0)->mPlayer.info().roleid(), "me");
    EXPECT_EQ(players.GetPlayerByPos(2)->mPlayer.info().roleid(), "a");
}

TEST(TeenPattiPlayerTest, ASeatTheTableDoesNotHaveGivesNoRelativeSeat) {
    // Either side may be out of range: the other seat is 5, -1 or 9, or the own seat is 5 or -2. A
    // bare modulo would hide this, since own 0 and other 5 would give 0, the own player's seat.
    struct Case {
        int32_t own;
        int32_t other;
    } cases[] = {{0, 5}, {0, -1}, {4, 9}, {5, 1}, {-2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.own) + " " + std::to_string(c.other));
        auto data = EnterTable();
        // Opened before the rebuild, so a message from the rebuild or from the direct translation
        // below counts. The check asks for at least one, not an exact number.
        test::LogCapture log;
        data->mPlayers.RebuildWarpPlayer({Seat("me", c.own), Seat("a", c.other)});
        EXPECT_EQ(data->mPlayers.TrnsltRltnPos(c.other), -1);
        EXPECT_EQ(data->getPosIndex("a"), -1);
        // Whatever did get seated must sit in 0 to 4. An empty map passes too, as when the own
        // seat itself is invalid.
        for (const auto& [seat, record] : data->mPlayers.GetPlayers()) {
            EXPECT_GE(seat, 0);
            EXPECT_LT(seat, 5);
        }
        EXPECT_GE(log.Count("failed to place server seat"), 1);
    }
}

TEST(TeenPattiPlayerTest, NobodyElseIsTakenForTheOwnSeatAndAKnownPlayerKeepsHisHand) {
    auto data = EnterTable();
    TeenPattiPlayer& players = data->mPlayers;
    players.RebuildWarpPlayer({Seat("me", 1), Seat("a", 2)});
    // Server seat 1 belongs to "me", so the record is turned down altogether: the id is not even
    // known afterwards, rather than known without a seat.
    players.AddOrFreshPlayer(Seat("intruder", 1));
    EXPECT_FALSE(players.GetNowIsHavePlayer("intruder"));

    players.SetSeeCardState("a");
    players.SetCardInfo("a", {14, 27, 40}, eCardsGroupType::Set);
    // A second record for a known id refreshes the server's data, here the gold, but must leave
    // the state, cards and group of the running hand alone. The seat stays 2 - 1 = 1.
    game::GamePlayer again = Seat("a", 2);
    again.mutable_info()->set_gold(900);
    players.AddOrFreshPlayer(again);
    players.FreshAllPlayerPos();
    auto a = players.GetPlayerById("a");
    EXPECT_EQ(a->mPlayer.info().gold(), 900);
    EXPECT_EQ(a->mType, PlayerGameType::Know);
    EXPECT_EQ(a->mCards, (std::vector<int32_t>{14, 27, 40}));
    EXPECT_EQ(a->mPos, 1);
    EXPECT_EQ(players.GetPlayers().Count(), 2u);

    // Clearing the hand is a separate step on the record itself, and it returns the state to Dark
    // with no cards and the Null group.
    a->ResetData();
    EXPECT_EQ(a->mType, PlayerGameType::Dark);
    EXPECT_TRUE(a->mCards.empty());
    EXPECT_EQ(a->mGrpEnum, eCardsGroupType::Null);
}

TEST(TeenPattiPlayerTest, HandStatesMoveOnlyForKnownPlayers) {
    auto data = EnterTable();
    TeenPattiPlayer& players = data->mPlayers;
    players.RebuildWarpPlayer({Seat("me", 0), Seat("a", 1), Seat("b", 2)});
    EXPECT_TRUE(players.GetPlayerIsDark("a"));

    players.SetPackCardState("a");
    EXPECT_EQ(players.GetPlayerById("a")->mType, PlayerGameType::Pack);
    EXPECT_TRUE(players.GetPlayerById("a")->mIsPack);
    EXPECT_FALSE(players.GetPlayerIsDark("a"));

    // End replaces the seen state without setting mIsPack, so a player whose hand ended is still
    // distinct from one who packed.
    players.SetSeeCardState("b");
    players.SetEndCardState("b");
    EXPECT_EQ(players.GetPlayerGameType("b"), PlayerGameType::End);
    EXPECT_FALSE(players.GetPlayerById("b")->mIsPack);

    test::LogCapture log;
    players.SetPackCardState("ghost");
    players.SetCardInfo("ghost", {1, 2, 3}, eCardsGroupType::Pair);
    EXPECT_EQ(players.GetPlayerGameType("ghost"), std::nullopt);
    EXPECT_EQ(players.GetHandCardsData("ghost"), std::nullopt);
    EXPECT_FALSE(players.GetPlayerIsDark("ghost"));
    EXPECT_FALSE(players.GetNowIsHavePlayer("ghost"));
    // Six calls above name "ghost" and exactly four of them log; the other two answer quietly.
    // Adding another logging lookup for this id to the test changes the number.
    EXPECT_EQ(log.Count("请求角色roleId=ghost不存在"), 4);
}

// A survivor is neither packed nor watching, and the last one is the survivor on the highest seat.
// In "only the own player", "a" packed and "w" watches, so "me" is both the one survivor and the
// last. In "nobody" the own player watches and "a" packed, which must give a null pointer.
TEST(TeenPattiPlayerTest, SurvivorsLeaveOutPackedPlayersAndWatchers) {
    struct Case {
        const char* name;
        std::vector<game::GamePlayer> seats;
        std::vector<std::string> packed;
        int32_t survivors;
        const char* last;  // none: nullptr
    } cases[] = {
        {"seats 0, 2, 4", {Seat("me", 0), Seat("a", 2), Seat("b", 4)}, {}, 3, "b"},
        {"the last one packed", {Seat("me", 0), Seat("a", 2), Seat("b", 4)}, {"b"}, 2, "a"},
        {"only the own player", {Seat("me", 0), Seat("a", 2), Seat("w", 4, true)}, {"a"}, 1, "me"},
        {"nobody", {Seat("me", 0, true), Seat("a", 2)}, {"a"}, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto data = EnterTable();
        data->mPlayers.RebuildWarpPlayer(c.seats);
        for (const auto& id : c.packed) data->mPlayers.SetPackCardState(id);
        EXPECT_EQ(data->mPlayers.GetSurvivePlayers().Count(), static_cast<size_t>(c.survivors));
        auto last = data->mPlayers.GetLastPosPlayer();
        if (c.last == nullptr) {
            EXPECT_EQ(last, nullptr);
        } else {
            // An assertion rather than an expectation, because the next line dereferences the
            // pointer.
            ASSERT_NE(last, nullptr);
            EXPECT_EQ(last->mPlayer.info().roleid(), c.last);
        }
    }
}

TEST(TeenPattiPlayerTest, AWatcherIsSeatedButNotInTheHand) {
    auto data = EnterTable();
    TeenPattiPlayer& players = data->mPlayers;
    // Seats filled in the order 3, 0, 1, 4: the list keeps that order.
    players.RebuildWarpPlayer({Seat("c", 1), Seat("me", 3), Seat("a", 4), Seat("w", 2, true)});
    // From own seat 3, "c" lands on 3, "me" on 0, "a" on 1 and "w" on (2 - 3 + 5) % 5 = 4. Four
    // are seated, but the position list leaves out 4 because "w" watches.
    EXPECT_EQ(players.GetPlayers().Count(), 4u);
    EXPECT_NE(players.GetPlayerByPos(4), nullptr);
    EXPECT_EQ(players.GetTabelPosList(), (std::vector<int32_t>{3, 0, 1}));
    EXPECT_FALSE(players.GetIsWatcher());

    // When the own player watches, the own seat 0 drops out of the position list while "a" keeps
    // 1.
    auto watching = EnterTable();
    watching->mPlayers.RebuildWarpPlayer({Seat("me", 0, true), Seat("a", 1)});
    EXPECT_TRUE(watching->mPlayers.GetIsWatcher());
    EXPECT_EQ(watching->mPlayers.GetTabelPosList(), (std::vector<int32_t>{1}));
}

TEST(TeenPattiPlayerTest, ALeavingPlayerGivesUpOnlyHisOwnSeat) {
    auto data = EnterTable();
    TeenPattiPlayer& players = data->mPlayers;
    players.RebuildWarpPlayer({Seat("me", 0), Seat("a", 1)});
    // Another player takes seat 1 before the first one's leave arrives.
    players.AddOrFreshPlayer(Seat("b", 1));
    players.FreshAllPlayerPos();
    ASSERT_EQ(players.GetPlayerByPos(1)->mPlayer.info().roleid(), "b");
    // The removal must compare the holder of the seat with the leaving id. Clearing seat 1 by the
    // position stored for "a" would throw out "b".
    players.RemovePlayer("a");
    EXPECT_FALSE(players.GetNowIsHavePlayer("a"));
    EXPECT_EQ(players.GetPlayerByPos(1)->mPlayer.info().roleid(), "b");

    // SetLeave frees the seat but keeps the record, whereas RemovePlayer above also forgets the
    // id. That leaves "me" alone in the seat map at the end.
    players.SetLeave("b");
    EXPECT_EQ(players.GetPlayerByPos(1), nullptr);
    EXPECT_TRUE(players.GetNowIsHavePlayer("b"));
    players.RemovePlayer("ghost");  // unknown: nothing
    EXPECT_EQ(players.GetPlayers().Count(), 1u);
}

TEST(TeenPattiPlayerTest, TheTurnKnowsWhoIsToAct) {
    auto data = EnterTable();
    TeenPattiTurn& turn = data->mTurn;
    EXPECT_FALSE(turn.mIsMyTurn);
    game::RoundTeenPatti msg;
    msg.set_role("me");
    msg.set_round(3);
    turn.SetTurnInfo(msg);
    EXPECT_TRUE(turn.mIsMyTurn);
    EXPECT_EQ(turn.TurnRoleId, "me");
    EXPECT_EQ(turn.mRound, 3);
    msg.set_role("a");
    msg.set_round(4);
    turn.SetTurnInfo(msg);
    EXPECT_FALSE(turn.mIsMyTurn);
    EXPECT_EQ(turn.TurnRoleId, "a");
    // SetEnd clears who is to act but keeps the round number at 4; it takes ResetTurn to bring the
    // round back to 0.
    turn.SetEnd();
    EXPECT_TRUE(turn.TurnRoleId.empty());
    EXPECT_EQ(turn.mRound, 4);
    turn.ResetTurn();
    EXPECT_EQ(turn.mRound, 0);
}

}  // namespace
}  // namespace poke
