/*
 * Checks how server seats turn into screen seats, who is the next in play, and which actions run
 * when a named moment is fired. Records built by Rec go in through SetPlayer, which places them
 * relative to the own seat, and Screen reads the five seats back. The action tests fill the
 * one-shot or the standing table of a TexasData and fire a name through DoAllAction. The rest
 * covers a fresh hand, the desk cards, the shared accessor and the reading of server records.
 * GlobalData and Localization are reached through Instance(), so what a test sets there is shared
 * with the others.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <memory>
#include <string>
#include <vector>

#include "client/core/GlobalData.h"
#include "client/core/SingleActionCallUtil.h"
#include "client/texas/TexasActions.h"
#include "client/texas/TexasData.h"
#include "client/texas/TexasHelper.h"
#include "tests/support/log/LogCapture.h"
#include "tests/texas/TexasFixture.h"

namespace poke {
namespace {

using test::kSelf;

// A record with only id, seat and state set; the other fields keep their defaults, which the
// replacement test depends on.
TexasPlayerRecord Rec(const std::string& id, int32_t pos, int32_t state = TexasPlayerData::eGamePlay) {
    auto r = std::make_shared<TexasPlayerData>();
    r->mId = id;
    r->mPos = pos;
    r->mPlayerGameState = state;
    return r;
}

// The ids by screen seat, with an empty string for a free seat, so one comparison covers the whole
// table.
std::vector<std::string> Screen(const TexasPlayer& seats) {
    std::vector<std::string> out;
    for (int i = 0; i < 5; ++i) out.push_back(seats.GetIdByPos(i));
    return out;
}

TEST(TexasSeats, TheOwnSeatIsScreenSeatZeroAndTheOthersFollowInServerOrder) {
    TexasPlayer seats(kSelf);
    // Rivals first: placed as if the own seat were 0 until the own record comes.
    seats.SetPlayer(Rec("a", 4));
    seats.SetPlayer(Rec("b", 0));
    EXPECT_EQ(Screen(seats), (std::vector<std::string>{"b", "", "", "", "a"}));
    seats.SetPlayer(Rec("c", 1));
    seats.SetPlayer(Rec("d", 2));
    // The own record moves everybody already seated. The screen seat is (server seat - 3 + 5) % 5,
    // so a goes from 4 to 1, b from 0 to 2, c from 1 to 3 and d from 2 to 4.
    seats.SetPlayer(Rec(kSelf, 3));
    EXPECT_EQ(seats.SelfPos(), 3);
    EXPECT_EQ(Screen(seats), (std::vector<std::string>{kSelf, "a", "b", "c", "d"}));
    EXPECT_EQ(seats.GetUiPosById("b"), 2);
    // Free seats read as an empty id, but asking for the empty id must not find one of them.
    EXPECT_EQ(seats.GetUiPosById(""), -1);
    EXPECT_EQ(seats.GetUiPosById("nobody"), -1);
    EXPECT_EQ(seats.GetIdByPos(5), "");
    EXPECT_EQ(seats.GetIdByPos(-1), "");
}

TEST(TexasSeats, ABadServerSeatGetsNoScreenSeatAndLeavesTheOwnSeatAlone) {
    test::LogCapture log;
    TexasPlayer seats(kSelf);
    seats.SetPlayer(Rec(kSelf, 2));
    // Server seats run from 0 to 4. 7 and -3 are refused rather than wrapped onto a seat that
    // someone else may hold.
    seats.SetPlayer(Rec("far", 7));
    seats.SetPlayer(Rec("neg", -3));
    EXPECT_EQ(Screen(seats), (std::vector<std::string>{kSelf, "", "", "", ""}));
    // The own record again, with a seat the server cannot have.
    seats.SetPlayer(Rec(kSelf, 9));
    EXPECT_EQ(seats.SelfPos(), 2);
    // The own id loses its screen seat, yet the last good own seat stays the base for placing the
    // others.
    EXPECT_EQ(seats.GetUiPosById(kSelf), -1);
    // Seat 0 below own seat 2 wraps to a non-negative screen seat.
    EXPECT_EQ(seats.LoginPos2UiPos(0), 3);
    // One each for far, neg and the second own record; the lookup of seat 0 adds none.
    EXPECT_EQ(log.Count(engine::LogType::Error), 3);
}

TEST(TexasSeats, ARecordOfASeatedIdReplacesTheWholeRecord) {
    TexasPlayer seats(kSelf);
    auto old = Rec("a", 1);
    old->mTurnBet = 300;
    old->mTurnState = TexasPlayerData::eAdd;
    old->mTurnCards = std::array<int32_t, 2>{0x11, 0x12};
    seats.SetPlayer(old);
    // The new record brings no bet, state or cards, and none may be carried over from the old one.
    // Its old seat 1 has to become free too.
    seats.SetPlayer(Rec("a", 2));
    TexasPlayerRecord now = seats.GetPlayerDataById("a");
    EXPECT_EQ(now->mTurnBet, 0);
    EXPECT_EQ(now->mTurnState, 0);
    EXPECT_FALSE(now->mTurnCards);
    EXPECT_EQ(Screen(seats), (std::vector<std::string>{"", "", "a", "", ""}));
}

TEST(TexasSeats, ALeaverKeepsItsScreenSeatInTheLeaversList) {
    TexasPlayer seats(kSelf);
    seats.SetPlayer(Rec(kSelf, 1));
    seats.SetPlayer(Rec("a", 3));
    seats.RemovePlayer("a");
    // An id that was never seated must not add a leaver.
    seats.RemovePlayer("never");
    ASSERT_EQ(seats.GetLeavePlayers().size(), 1u);
    // With the own seat at 1, server seat 3 is screen seat 2. It is stored beside the record
    // because the id can no longer be looked up.
    EXPECT_EQ(seats.GetLeavePlayers()[0].first, 2);
    EXPECT_EQ(seats.GetLeavePlayers()[0].second->mId, "a");
    EXPECT_EQ(seats.GetUiPosById("a"), -1);
}

struct NextRow {
    const char* name;
    // Five entries are needed, since the test reads indexes 0 to 4.
    std::vector<int32_t> states;  // by server seat 0..4 (own seat 0); -1 empty
    std::string from;
    std::string next;
};

// gtest finds this by argument lookup and prints the name of a row instead of its raw bytes.
void PrintTo(const NextRow& row, std::ostream* os) { *os << row.name; }

class TexasNextValid : public ::testing::TestWithParam<NextRow> {};

TEST_P(TexasNextValid, FindsTheNextSeatInPlay) {
    const NextRow& row = GetParam();
    TexasPlayer seats(kSelf);
    const char* ids[] = {kSelf, "a", "b", "c", "d"};
    // The own seat is server seat 0, so server and screen seats are the same here. A -1 seats
    // nobody.
    for (int i = 0; i < 5; ++i)
        if (row.states[i] >= 0) seats.SetPlayer(Rec(ids[i], i, row.states[i]));
    EXPECT_EQ(seats.GetNextValidId(row.from), row.next);
}

constexpr int32_t P = TexasPlayerData::eGamePlay, F = TexasPlayerData::eGameFold,
                  O = TexasPlayerData::eGameObserver, A = TexasPlayerData::eGameAllIn;

// The search starts one past the given seat, wraps after seat 4 and reaches the given seat last,
// which is why a lone player is its own next. An unknown or empty id starts at seat 0 itself: with
// an observer there and a at seat 1, x gives a. Nobody in play gives an empty id. The row names
// become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Table, TexasNextValid,
                         ::testing::Values(NextRow{"after", {P, P, P, P, P}, "b", "c"},
                                           NextRow{"wraps", {P, P, P, P, P}, "d", kSelf},
                                           NextRow{"skipsObserverFoldAllIn", {P, O, F, A, P}, kSelf, "d"},
                                           NextRow{"skipsEmpty", {P, -1, -1, P, -1}, kSelf, "c"},
                                           NextRow{"unseatedStartsAtZero", {O, P, P, -1, -1}, "x", "a"},
                                           NextRow{"emptyIdStartsAtZero", {P, P, -1, -1, -1}, "", kSelf},
                                           NextRow{"loneSeatIsItsOwnNext", {O, O, P, O, -1}, "b", "b"},
                                           NextRow{"loneSeatFromAnother", {O, O, P, O, -1}, "c", "b"},
                                           NextRow{"noneInPlay", {O, F, -1, -1, -1}, kSelf, ""}),
                         [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

TEST(TexasActionTables, AnActionAddedUnderAnExistingKeyKeepsItsPlace) {
    TexasData data(kSelf);
    std::vector<std::string> ran;
    data.mSingelAction.AddAction(eTexasActionName::eBigTurnEnd, 1, [&] { ran.push_back("first"); });
    data.mSingelAction.AddAction(eTexasActionName::eBigTurnEnd, 2, [&] { ran.push_back("second"); });
    // Key 1 again: the function is swapped, but it still runs ahead of key 2.
    data.mSingelAction.AddAction(eTexasActionName::eBigTurnEnd, 1, [&] { ran.push_back("replaced"); });
    test::LogCapture log;
    // An empty function is logged and not stored, so the run below meets only keys 1 and 2.
    data.mSingelAction.AddAction(eTexasActionName::eBigTurnEnd, 3, nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    TexasHelper::DoAllAction(data, eTexasActionName::eBigTurnEnd);
    EXPECT_EQ(ran, (std::vector<std::string>{"replaced", "second"}));
}

TEST(TexasActionTables, OneShotEntriesRunOnceAndStandingOnesEveryTime) {
    TexasData data(kSelf);
    int once = 0, standing = 0;
    // Both tables use the same name and slot without displacing each other. The first call runs
    // both entries, the second finds only the standing one.
    data.mSingelAction.AddAction(eTexasActionName::eGameSettle, 5, [&] { ++once; });
    data.mStaticSingleAction.AddAction(eTexasActionName::eGameSettle, 5, [&] { ++standing; });
    TexasHelper::DoAllAction(data, eTexasActionName::eGameSettle);
    TexasHelper::DoAllAction(data, eTexasActionName::eGameSettle);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(standing, 2);
}

TEST(TexasActionTables, AOnceOnlyActionRunsOnceUnderAllItsNamesAndNotAtAllWhenItsOwnerEndedIt) {
    TexasData data(kSelf);
    int ran = 0;
    auto marker = std::make_shared<TranseData>();
    // One action is entered under three names with a shared marker. Whichever name fires first
    // runs it, and the entries under the other two then do nothing.
    SingleActionCallUtil::AddSingleDownAction(
        data.mSingelAction, {eTexasActionName::eOther, eTexasActionName::eGameOver, eTexasActionName::eBigTurnEnd},
        eTexasActionPos::eTurnTime, marker, [&] { ++ran; });
    TexasHelper::DoAllAction(data, eTexasActionName::eBigTurnEnd);
    // DoAction fires a single slot of a name, where DoAllAction fires them all; the marker has to
    // hold for both ways.
    SingleActionCallUtil::DoAction(data.mSingelAction, eTexasActionName::eOther, eTexasActionPos::eTurnTime);
    TexasHelper::DoAllAction(data, eTexasActionName::eGameOver);
    EXPECT_EQ(ran, 1);

    int ended = 0;
    auto done = std::make_shared<TranseData>();
    SingleActionCallUtil::AddSingleDownAction(data.mSingelAction, {eTexasActionName::eGameOver},
                                              eTexasActionPos::eDealingCard, done, [&] { ++ended; });
    // The owner marks the action as done before its name fires, so the entry is met but its
    // function is not run.
    done->isDown = true;
    TexasHelper::DoAllAction(data, eTexasActionName::eGameOver);
    EXPECT_EQ(ended, 0);
}

TEST(TexasDataLife, ANewHandStartsEmptyWithItsStandingReactions) {
    TexasData data(kSelf);
    // The key under which GlobalData keeps the table; the accessor test below removes it by this
    // number.
    EXPECT_EQ(data.getGlobalDataKey(), 13);
    EXPECT_EQ(data.mTotalBet, 0);
    EXPECT_TRUE(data.mCards.empty());
    EXPECT_FALSE(data.mIsBigTurnBegin);
    EXPECT_EQ(data.mTurnMaxBet, 0);
    EXPECT_EQ(data.mTurnMinAddBet, 0);
    EXPECT_EQ(data.mRemainCoins, 0);
    // The standing reactions are there from construction, one slot for each of these names. The
    // begin and the end of a big turn use the same slot id, which is possible because slots are
    // kept per name.
    EXPECT_EQ(data.mStaticSingleAction.Slots(eTexasActionName::eGameOver),
              (std::vector<int32_t>{eTexasActionPos::eTweenKill}));
    EXPECT_EQ(data.mStaticSingleAction.Slots(eTexasActionName::eBigTurnBegin),
              (std::vector<int32_t>{eTexasActionPos::eMarkBigTurnBegin}));
    EXPECT_EQ(data.mStaticSingleAction.Slots(eTexasActionName::eBigTurnEnd),
              (std::vector<int32_t>{eTexasActionPos::eMarkBigTurnBegin}));
    EXPECT_EQ(data.mStaticSingleAction.Slots(eTexasActionName::eGameQuit),
              (std::vector<int32_t>{eTexasActionPos::eQuitGameStaticCall}));
    EXPECT_EQ(data.mStaticSingleAction.Slots(eTexasActionName::eOther),
              (std::vector<int32_t>{eTexasActionPos::eQuitGameFunc}));
}

TEST(TexasDataLife, DeskCardsStopAtFive) {
    test::LogCapture log;
    TexasData data(kSelf);
    data.AddDeskCards({1, 2, 3});
    data.AddDeskCards({4});
    // Accepted in part: the 5 fills the last place, and the 6 is dropped with one error.
    data.AddDeskCards({5, 6});
    EXPECT_EQ(data.mCards, (std::vector<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

TEST(TexasDataLife, TheAccessorNeverHandsOutAFreedTable) {
    auto first = std::make_shared<TexasData>(kSelf);
    GlobalData::Instance().SetData(first);
    // Drops only the table the accessor has kept, perhaps from an earlier test. The registry still
    // holds the first one, so the next call finds it there.
    TexasDataUtil::ClearData();
    EXPECT_EQ(TexasDataUtil::mData(), first.get());
    // Replaced in the registry without a clear: the kept one is still alive, so it is still handed out.
    auto second = std::make_shared<TexasData>(kSelf);
    GlobalData::Instance().SetData(second);
    EXPECT_EQ(TexasDataUtil::mData(), first.get());
    std::weak_ptr<TexasData> gone = first;
    // The registry holds the second table by now, so this was the last owner. The expiry below
    // proves that the accessor does not keep a table alive.
    first.reset();
    ASSERT_TRUE(gone.expired());
    EXPECT_EQ(TexasDataUtil::mData(), second.get());
    // Both owners must let go. While either still held the second table, the accessor would go on
    // handing it out.
    GlobalData::Instance().Remove(13);
    second.reset();
    EXPECT_EQ(TexasDataUtil::mData(), nullptr);
}

TEST(TexasDataLife, AServerRecordBecomesASeatRecord) {
    // The last argument makes the player an observer; the Seat call at the end leaves it out and
    // gives a player in play.
    game::GamePlayer p = test::TexasTable::Seat("w", 4, 1500, true);
    p.mutable_info()->set_roleid("w");
    TexasPlayerRecord r = TexasHelper::FreshPlayer(p);
    EXPECT_EQ(r->mId, "w");
    EXPECT_EQ(r->mPos, 4);
    EXPECT_EQ(r->mCoins, 1500);
    EXPECT_EQ(r->mIcon, 3);
    EXPECT_EQ(r->mAvator, "av-w");
    EXPECT_EQ(r->mPlayerGameState, TexasPlayerData::eGameObserver);
    EXPECT_FALSE(r->mIsRobot);
    // The server message is kept with the record, so details without a field of their own can
    // still be read from it.
    EXPECT_EQ(r->mServerData.info().headinfo().name(), "n-w");
    EXPECT_EQ(TexasHelper::FreshPlayer(test::TexasTable::Seat("p", 1))->mPlayerGameState, TexasPlayerData::eGamePlay);
}

TEST(TexasDataLife, TheStateLabelsAreTheirTexts) {
    struct Row {
        int32_t state;
        const char* key;
    };
    // The last two rows are values without a label, which give an empty text.
    const Row rows[] = {{TexasPlayerData::eLBlind, "TEXAS_SHOW_1"}, {TexasPlayerData::eMBlind, "TEXAS_SHOW_2"},
                        {TexasPlayerData::eCheck, "TEXAS_SHOW_5"},  {TexasPlayerData::eAdd, "TEXAS_SHOW_6"},
                        {TexasPlayerData::eCall, "TEXAS_SHOW_4"},   {TexasPlayerData::eFold, "TEXAS_SHOW_3"},
                        {TexasPlayerData::eAllIn, "TEXAS_SHOW_7"},  {0, ""},
                        {8, ""}};
    // This source answers with the key itself, so the rows can name the key that each state asks
    // for. It has to be set before the language change that loads from it.
    Localization::Instance().SetTableSource(std::make_shared<test::KeyWordsSource>());
    ASSERT_TRUE(Localization::ChangeLanguage("eng"));
    for (const Row& row : rows) EXPECT_EQ(TexasPlayerData::GetStateName(row.state), row.key) << row.state;
}

}  // namespace
}  // namespace poke
