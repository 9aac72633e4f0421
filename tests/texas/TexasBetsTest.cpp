/*
 * Feeds server messages to the table and checks what they leave in its data: blinds, bets, turns,
 * street ends, folds, leavers and chat. A test seats the players, begins a hand, then pushes turns
 * and bets in the order a server would. The results are read from the player records, from the
 * street maximum and minimum raise, and from logs of sounds, seat refreshes and bus messages.
 * Those logs keep growing, so tests clear them or attach them late to see one step alone. Bad
 * input, such as an unknown id or a short hand, has to be logged and leave the rest working.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <climits>
#include <string>
#include <vector>

#include "client/core/MsgMgr.h"
#include "client/texas/TexasActions.h"
#include "client/texas/TexasData.h"
#include "client/texas/TexasHelper.h"
#include "tests/support/log/LogCapture.h"
#include "tests/texas/TexasFixture.h"

namespace poke::test {
namespace {

// Own server seat 0, so server seats are screen seats.
std::vector<game::GamePlayer> FiveSeats(bool thirdWatches = false) {
    // With thirdWatches set, c keeps its seat but only observes, which leaves a gap that blinds
    // and bet labels have to skip.
    return {TexasTable::Seat(kSelf, 0), TexasTable::Seat("a", 1), TexasTable::Seat("b", 2),
            TexasTable::Seat("c", 3, 2000, thirdWatches), TexasTable::Seat("d", 4)};
}

// One hand to begin and the blinds expected from it. The same id in small and big means that a
// lone seat pays both.
struct BlindRow {
    const char* name;
    std::vector<game::GamePlayer> players;
    int32_t oneBet;
    std::string banker;
    std::string small, big;
    int32_t smallBet, bigBet;
};

// GoogleTest finds this overload through the type's namespace and prints the row's name in a
// failure in place of its raw bytes.
void PrintTo(const BlindRow& row, std::ostream* os) { *os << row.name; }

// Joins the table fixture with the row parameter, so every row starts from a fresh table.
class TexasBlinds : public TexasTable, public ::testing::WithParamInterface<BlindRow> {};

TEST_P(TexasBlinds, TheTwoSeatsInPlayAfterTheBankerPayTheBlinds) {
    const BlindRow& row = GetParam();
    Seated(row.players);
    // The bus log is attached after seating and before the hand begins, so that it catches the
    // dealing stage.
    BusLog bus({eMsg::ePlayStage});
    int begun = 0;
    Data()->mStaticSingleAction.AddAction(eTexasActionName::eGameBegin, 99, [&] { ++begun; });
    Begin(row.players, row.oneBet, row.banker);
    TexasPlayerRecord small = Record(row.small), big = Record(row.big);
    ASSERT_TRUE(small && big);
    EXPECT_EQ(Data()->mDealerId, row.banker);
    // When one seat pays both blinds the bets add up, 50 + 100 = 150, and the state left is that
    // of the big blind, which is booked second.
    if (row.small == row.big) {
        EXPECT_EQ(small->mTurnBet, row.smallBet + row.bigBet);
        EXPECT_EQ(small->mTurnState, TexasPlayerData::eMBlind);
    } else {
        EXPECT_EQ(small->mTurnBet, row.smallBet);
        EXPECT_EQ(small->mTurnState, TexasPlayerData::eLBlind);
        EXPECT_EQ(big->mTurnBet, row.bigBet);
        EXPECT_EQ(big->mTurnState, TexasPlayerData::eMBlind);
        EXPECT_EQ(small->mCoins, 2000 - row.smallBet);
    }
    // The small blind is subtracted as well when the seat paid both: 2,000 - 100 - 50 = 1,850.
    EXPECT_EQ(big->mCoins, 2000 - row.bigBet - (row.small == row.big ? row.smallBet : 0));
    // Both took the bet label of their screen seat.
    EXPECT_EQ(small->mTurnUi.Get(), view->labels[Data()->mPlayer.GetUiPosById(row.small)]);
    EXPECT_EQ(big->mTurnUi.Get(), view->labels[Data()->mPlayer.GetUiPosById(row.big)]);
    // Two blind seats leave the raise step at 0; no blind plays a sound.
    if (row.small != row.big) {
        EXPECT_EQ(Data()->mTurnMinAddBet, 0);
    }
    EXPECT_TRUE(heard->ids.empty());
    EXPECT_EQ(begun, 1);
    // The pointer is asserted first because the next line dereferences it.
    ASSERT_NE(bus.LastExtra(eMsg::ePlayStage), nullptr);
    EXPECT_EQ(std::any_cast<int32_t>(*bus.LastExtra(eMsg::ePlayStage)), eTexasStage::eDealingCard);
    ASSERT_TRUE(Record(kSelf)->mTurnCards);
    EXPECT_EQ((*Record(kSelf)->mTurnCards)[1], 0x21);
}

// With c observing and b as banker, the small blind skips to d and the big one wraps round to the
// own seat. With two seats the banker itself pays the big blind. An odd unit of 25 gives a small
// blind of 12, as the half is cut to a whole number. The row names become test names, so they must
// be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, TexasBlinds,
    ::testing::Values(BlindRow{"bankerAtTwo", FiveSeats(), 100, "b", "c", "d", 50, 100},
                      BlindRow{"observerAtThree", FiveSeats(true), 100, "b", "d", kSelf, 50, 100},
                      BlindRow{"twoSeats", {TexasTable::Seat(kSelf, 0), TexasTable::Seat("a", 2)}, 100, kSelf, "a",
                               kSelf, 50, 100},
                      BlindRow{"oneSeat", {TexasTable::Seat(kSelf, 0), TexasTable::Seat("a", 2, 2000, true)}, 100,
                               "a", kSelf, kSelf, 50, 100},
                      BlindRow{"oddBlindUnit", FiveSeats(), 25, kSelf, "a", "b", 12, 25}),
    [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

// One pre-flop street and the first bet of the next, booked in turn.
TEST_F(TexasTable, EachReportedBetIsClassifiedAgainstTheStreetMaximum) {
    std::vector<game::GamePlayer> players = FiveSeats();
    // Seat d gets just 250 coins so that its bet below spends the last one.
    players[4] = Seat("d", 4, 250);
    Seated(players);
    Begin(players, 100, kSelf);  // a small blind 50, b big blind 100
    Turn("c");
    EXPECT_EQ(Data()->mTurnMinAddBet, 100) << "the first turn opens the street";
    struct Row {
        const char* who;
        int32_t gold;
        int32_t state, turnBet, coins, max, minAdd, sound;
    };
    // The street maximum starts at b's big blind of 100. The own 300 in total lifts it to 300, so
    // the minimum raise becomes 300 - 100 = 200. The all-in of 250 stays below that maximum and
    // moves neither figure. The rows build on each other and cannot be reordered.
    const Row rows[] = {
        {"c", 100, TexasPlayerData::eCall, 100, 1900, 100, 100, 55},
        {"b", 0, TexasPlayerData::eCall, 100, 1900, 100, 100, 55},  // the big blind's 0: already at the maximum
        {kSelf, 300, TexasPlayerData::eAdd, 300, 1700, 300, 200, 55},
        {"d", 250, TexasPlayerData::eAllIn, 250, 0, 300, 200, 56},  // the last chip, below the maximum
    };
    for (const Row& row : rows) {
        // Both logs are emptied for each row, so the comparisons below see the sound and the
        // refresh of this bet alone.
        heard->ids.clear();
        freshes.clear();
        Raise(row.who, row.gold);
        TexasPlayerRecord seat = Record(row.who);
        EXPECT_EQ(seat->mTurnState, row.state) << row.who;
        EXPECT_EQ(seat->mTurnBet, row.turnBet) << row.who;
        EXPECT_EQ(seat->mCoins, row.coins) << row.who;
        EXPECT_EQ(Data()->mTurnMaxBet, row.max) << row.who;
        EXPECT_EQ(Data()->mTurnMinAddBet, row.minAdd) << row.who;
        EXPECT_EQ(heard->ids, std::vector<int>{row.sound}) << row.who;
        EXPECT_EQ(freshes, (std::vector<std::pair<int32_t, int32_t>>{{Data()->mPlayer.GetUiPosById(row.who), 127}}));
    }
    EXPECT_EQ(Record("d")->mPlayerGameState, TexasPlayerData::eGameAllIn);

    // From an unseated id: nothing is booked, refreshed or announced.
    int betDown = 0;
    // Added only now, so the bets above are not counted: the stranger's must leave it at 0, and
    // the check in the next street brings it to 1.
    Data()->mStaticSingleAction.AddAction(eTexasActionName::eServerTurnBetDown, 99, [&] { ++betDown; });
    freshes.clear();
    {
        LogCapture log;
        Raise("stranger", 5000);
        EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    }
    EXPECT_EQ(Data()->mTurnMaxBet, 300);
    EXPECT_TRUE(freshes.empty());
    EXPECT_EQ(betDown, 0);

    // The next street: the maximum starts again, a first 0 is a check (the heads reset the street bets).
    Data()->mStaticSingleAction.AddAction(eTexasActionName::eBigTurnEnd, 99, [] {
        // No heads run in this test, so this action does their part. Without it c would enter the
        // new street with its old bet of 100.
        for (const auto& [id, seat] : Data()->mPlayer.Players()) seat->mTurnBet = 0;
    });
    Draw({0x11, 0x12, 0x13});
    EXPECT_EQ(Data()->mTurnMaxBet, 0);
    EXPECT_FALSE(Data()->mIsBigTurnBegin);
    // The street was closed by the desk cards and needs a turn to open again before a bet is
    // booked.
    Turn("c");
    heard->ids.clear();
    Raise("c", 0);
    // The same amount of 0 was a call for b above, where the maximum was 100; with a maximum of 0
    // it is a check.
    EXPECT_EQ(Record("c")->mTurnState, TexasPlayerData::eCheck);
    EXPECT_EQ(heard->ids, std::vector<int>{44});
    EXPECT_EQ(betDown, 1);
}

// Sums need more than 32 bits before they are limited. For c, 100 + 2,147,483,647 does not fit and
// is held at INT32_MAX, so the minimum raise becomes that less the former maximum of 100. For a,
// taking away INT32_MIN adds 2,147,483,648 to 1,950 and is held at the top too.
TEST_F(TexasTable, ServerAmountsAreSummedWideAndKeptWithin32Bits) {
    std::vector<game::GamePlayer> players = FiveSeats();
    Seated(players);
    Begin(players, 100, kSelf);
    Turn("c");
    Raise("c", 100);
    Raise("c", INT32_MAX);
    EXPECT_EQ(Record("c")->mTurnBet, INT32_MAX);
    EXPECT_EQ(Data()->mTurnMaxBet, INT32_MAX);
    EXPECT_EQ(Data()->mTurnMinAddBet, INT32_MAX - 100);
    Raise("a", INT32_MIN);
    EXPECT_EQ(Record("a")->mCoins, INT32_MAX) << "1950 minus the lowest amount stays at the top";
    // The turn bet needs no limit here, because 50 + INT32_MIN still fits.
    EXPECT_EQ(Record("a")->mTurnBet, 50 + INT32_MIN);
}

TEST_F(TexasTable, ATurnOpensTheStreetOnceAndGivesBetLabelsToTheSeatsInPlay) {
    std::vector<game::GamePlayer> players = FiveSeats(true);
    Seated(players);
    Begin(players, 100, "b");  // d and me pay the blinds
    int streets = 0, turns = 0;
    Data()->mStaticSingleAction.AddAction(eTexasActionName::eBigTurnBegin, 99, [&] { ++streets; });
    Data()->mStaticSingleAction.AddAction(eTexasActionName::eTurnBegin, 99, [&] { ++turns; });
    // Beginning the hand may refresh seats, so the list is emptied to hold just the three turns
    // below.
    freshes.clear();
    Turn("a");
    Turn("b");
    // The first turn opens the street and the second finds it open, hence one street for two
    // turns.
    EXPECT_EQ(streets, 1);
    EXPECT_EQ(turns, 2);
    EXPECT_TRUE(Data()->mIsBigTurnBegin);
    EXPECT_EQ(Data()->mTurnId, "b");
    for (const char* id : {kSelf, "a", "b", "d"})
        EXPECT_EQ(Record(id)->mTurnUi.Get(), view->labels[Data()->mPlayer.GetUiPosById(id)]) << id;
    EXPECT_FALSE(Record("c")->mTurnUi) << "an observer gets none";
    // A turn for an id without a seat is still recorded; its refresh names every seat.
    Turn("ghost");
    EXPECT_EQ(Data()->mTurnId, "ghost");
    EXPECT_EQ(freshes, (std::vector<std::pair<int32_t, int32_t>>{{1, 128}, {2, 128}, {-1, 128}}));
}

TEST_F(TexasTable, DeskCardsAndTheSettlementCloseTheStreet) {
    std::vector<game::GamePlayer> players = FiveSeats();
    Seated(players);
    Begin(players, 100, kSelf);
    // The log is attached after the hand has begun, so the dealing stage is not among the stages
    // compared at the end.
    BusLog bus({eMsg::ePlayStage});
    std::vector<std::string> events;
    for (int32_t name : {eTexasActionName::eBigTurnEnd, eTexasActionName::eGameSettle})
        Data()->mStaticSingleAction.AddAction(name, 99, [&events, name] { events.push_back(std::to_string(name)); });
    Turn("c");
    Raise("c", 300);
    Draw({0x11, 0x12, 0x13});
    EXPECT_EQ(Data()->mCards, (std::vector<int32_t>{0x11, 0x12, 0x13}));
    EXPECT_EQ(Data()->mTurnMaxBet, 0);
    // Another turn opens a street again, so that the settlement has one to close.
    Turn("c");
    game::TexasOver over;
    over.add_poolsettles()->set_winerid("c");
    Push(eMsgId::CMD_S2C_GAME_OVER, over);
    // The street's end is announced twice, once for the desk cards and once for the settlement,
    // where it comes before the settlement itself.
    EXPECT_EQ(events, (std::vector<std::string>{"4", "4", "7"}));
    EXPECT_TRUE(Data()->mTurnId.empty());
    EXPECT_EQ(Data()->mServerOverData.poolsettles(0).winerid(), "c");
    EXPECT_FALSE(Data()->mIsBigTurnBegin);
    std::vector<int32_t> stages;
    // The stage travels as an int32_t inside std::any, and any_cast throws for a different type,
    // so the exact type matters.
    for (const std::any& extra : bus.extras) stages.push_back(std::any_cast<int32_t>(extra));
    EXPECT_EQ(stages, (std::vector<int32_t>{eTexasStage::eShowDeskCard, eTexasStage::eSettlement}));
}

TEST_F(TexasTable, AMalformedDealSetsNoCardsAndSkipsABlindWithoutASeatButStillDeals) {
    // Nobody in play: no blind seat can be found.
    std::vector<game::GamePlayer> players = {Seat(kSelf, 0), Seat("a", 1, 2000, true)};
    Seated(players);
    BusLog bus({eMsg::ePlayStage});
    int begun = 0;
    Data()->mStaticSingleAction.AddAction(eTexasActionName::eGameBegin, 99, [&] { ++begun; });
    // One capture spans both hands, so the counts below are totals. The two blind errors belong to
    // the second hand, one for each blind.
    LogCapture log;
    // A deal with a single card is refused as a hand, yet the blinds are still booked and the hand
    // still begins.
    Begin(players, 100, "a", {0x11});
    EXPECT_FALSE(Record(kSelf)->mTurnCards) << "one card is no hand";
    EXPECT_EQ(Record(kSelf)->mTurnBet, 50 + 100) << "the lone seat in play pays both";
    EXPECT_EQ(log.Count(engine::LogType::Error, "hole cards"), 1);
    // Now with nobody in play at all.
    players[0] = Seat(kSelf, 0, 2000, true);
    // The cards are complete this time; what keeps them from the own seat is that it observes.
    Begin(players, 100, "a", {0x11, 0x12});
    EXPECT_FALSE(Record(kSelf)->mTurnCards) << "an observer gets none";
    EXPECT_EQ(log.Count(engine::LogType::Error, "blind"), 2);
    EXPECT_EQ(begun, 2);
    EXPECT_EQ(bus.Count(eMsg::ePlayStage), 2);
}

TEST_F(TexasTable, FoldsLeaversTrusteeshipAndGoldChangeTheirSeats) {
    std::vector<game::GamePlayer> players = FiveSeats();
    Seated(players);
    Begin(players, 100, kSelf);
    Turn("c");
    Raise("b", 200);  // b has 300 in this street
    freshes.clear();
    int betDown = 0;
    // This separates the two folds: a rival's fold message does not announce a bet, while the
    // reply to the own fold does.
    Data()->mStaticSingleAction.AddAction(eTexasActionName::eServerTurnBetDown, 99, [&] { ++betDown; });

    game::RivalDroped drop;
    drop.set_id("a");
    drop.set_lostmoney(0);
    Push(eMsgId::CMD_S2C_GAME_RIVAL_DROPED, drop);
    EXPECT_EQ(Record("a")->mPlayerGameState, TexasPlayerData::eGameFold);
    EXPECT_EQ(Record("a")->mTurnState, TexasPlayerData::eFold);
    EXPECT_EQ(betDown, 0);
    PushEmpty(eMsgId::CMD_S2C_GAME_DROP_CUR_ROUND);
    EXPECT_EQ(Record(kSelf)->mPlayerGameState, TexasPlayerData::eGameFold);
    EXPECT_EQ(betDown, 1);

    game::S2CChangeTrusteeShip robot;
    robot.set_roleid("c");
    robot.set_state(true);
    Push(eMsgId::CMD_S2C_GAME_CHANGE_TRUSTEESHIP, robot);
    EXPECT_TRUE(Record("c")->mIsRobot);

    game::GoldCoinChange gold;
    gold.set_role(kSelf);
    gold.set_gold(777);
    Push(eMsgId::CMD_S2C_GAME_GOLD_COIN_CHANGE, gold);
    EXPECT_EQ(Record(kSelf)->mServerData.info().headinfo().gold(), 777);
    // The message is reused with another id. The gold of c keeps its former 3,000, so the change
    // to 777 is taken for the own seat alone.
    gold.set_role("c");
    Push(eMsgId::CMD_S2C_GAME_GOLD_COIN_CHANGE, gold);
    EXPECT_EQ(Record("c")->mServerData.info().headinfo().gold(), 3000);

    // A leaver keeps its street bet among the leavers, and its dealt cards fly to the pot.
    game::LeaveTable leave;
    leave.set_id("b");
    Push(eMsgId::CMD_S2C_GAME_RIVAL_LEAVE, leave);
    EXPECT_EQ(Record("b"), nullptr);
    ASSERT_EQ(Data()->mPlayer.GetLeavePlayers().size(), 1u);
    // The leaver is kept with its screen seat, 2, as it can no longer be looked up by id. Its 300
    // is the big blind of 100 plus the 200 bet above.
    EXPECT_EQ(Data()->mPlayer.GetLeavePlayers()[0].first, 2);
    EXPECT_EQ(Data()->mPlayer.GetLeavePlayers()[0].second->mTurnBet, 300);
    // The cards need some frames to reach the pot; checked at once they would still be on their
    // way.
    for (int i = 0; i < 12; ++i) Frame();
    // Each seat has two dealt cards in a row, so seat 2 starts at 2 * 2 = 4.
    for (int card : {4, 5}) {
        auto* rt = engine::RectTransform::Of(view->deal[card]);
        EXPECT_EQ(rt->localScale, glm::vec3(0.f)) << card;
        EXPECT_NEAR(rt->position().x, engine::RectTransform::Of(view->pot)->position().x, 0.01f);
    }
    {
        LogCapture log;
        // The seat is already gone, so the repeated message finds nobody and is logged once.
        Push(eMsgId::CMD_S2C_GAME_RIVAL_LEAVE, leave);
        EXPECT_EQ(log.Count(engine::LogType::Error, "离开桌子"), 1);
    }
    // Four refreshes in the order of the messages: a's fold, the own fold, c's trusteeship and b's
    // leaving. The gold changes and the repeated leave add none.
    EXPECT_EQ(freshes, (std::vector<std::pair<int32_t, int32_t>>{{1, 64}, {0, 64}, {3, 256}, {2, 383}}));
}

TEST_F(TexasTable, ChatReachesTheTableChatOnlyFromASeatAndAutoBuyInIsStored) {
    Seated(FiveSeats());
    BusLog bus({eMsg::eShowGameChatPop, eMsg::eRadioTableMsg, eMsg::eGameEmoji});
    game::RoomChat chat;
    chat.set_id("a");
    chat.set_messagecontext("<b>hi</b>");
    Push(eMsgId::CMD_S2C_GAME_CHAT, chat);
    chat.set_id("stranger");
    Push(eMsgId::CMD_S2C_GAME_CHAT, chat);
    chat.set_id("a");
    // The message object is reused, so the old text has to be cleared for this to be a preset
    // phrase without text.
    chat.set_messagecontext("");
    chat.set_enummessage(3);
    Push(eMsgId::CMD_S2C_GAME_CHAT, chat);
    // All three messages raise the pop-up event, the stranger's included. The table chat gets just
    // the first, as the second has no seat behind it and the third has no text.
    EXPECT_EQ(bus.Count(eMsg::eShowGameChatPop), 3);
    ASSERT_EQ(bus.Count(eMsg::eRadioTableMsg), 1);
    // The copy is taken by its exact type, and the name in it is that of the seat, not the id sent
    // with the chat.
    auto item = std::any_cast<globalChatDataItem>(*bus.LastExtra(eMsg::eRadioTableMsg));
    EXPECT_EQ(item.name, "n-a");
    EXPECT_EQ(item.content, "<b>hi</b>") << "relayed unchanged";
    game::DynamicChat emoji;
    emoji.set_id("a");
    emoji.set_item(4);
    emoji.set_isanimation(true);
    Push(eMsgId::CMD_S2C_GAME_DYNAMIC_CHAT, emoji);
    EXPECT_EQ(bus.Count(eMsg::eGameEmoji), 1);

    int shown = 0;
    // The announcement is counted beside the stored fields, so a message that is kept but not made
    // known would be noticed.
    Data()->mStaticSingleAction.AddAction(eTexasActionName::eAutoBuyIn, 99, [&] { ++shown; });
    game::S2CTexasAutoBuyGold buy;
    buy.set_changedstate(true);
    buy.set_minbetchip(100);
    Push(eMsgId::CMD_S2C_GAME_TEXAS_AUTO_BUY_GOLD, buy);
    EXPECT_TRUE(Data()->mAutoBuyIn.changedstate());
    EXPECT_EQ(Data()->mAutoBuyIn.minbetchip(), 100);
    EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace poke::test
