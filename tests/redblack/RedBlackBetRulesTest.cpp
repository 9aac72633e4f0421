// The rules one bet passes, in their order, and what a passed bet sends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/redblack/RedBlackFixture.h"
#include "tests/support/log/LogCapture.h"

namespace poke::test {
namespace {

// Fixture for driving RedBlackBetRules without a view: each test seats a table, sets its chip,
// total, gold or side directly, then touches an area or chip and checks the refusal, the queued
// toasts, the table's fields and the messages on the wire.
class BetRules : public RedBlackFixture {
protected:
    // The show supplies the own record that the gold is tested against. Tips are cleared
    // afterwards, so toasts read later come from the bet alone.
    std::shared_ptr<RedBlackFightData> Ready() {
        auto table = Enter();
        PushShow(Show({"a"}, {"b"}));
        TipsMessage::Instance().ClearTips();
        return table;
    }
    std::vector<std::string> Toasts() { return QueuedToasts(); }
};

// A refused row mostly breaks later rules as well, so the refusal reported proves which check runs
// first. The first row has no chip, a full total, no gold and the wrong side, yet yields eNoChip.
// With chip 4, gold 999 is refused and 1000 passes. A total of kMaxBet - 1 passes because the
// total so far is tested, without adding the chip.
TEST_F(BetRules, TheChecksRefuseInOrder) {
    struct Case {
        const char* what;
        int32_t chip, total, gold;
        eRBRaiseType side;
        int32_t area;
        eRBBetRefusal refusal;
        const char* toast;
    } cases[] = {
        {"no chip before anything", -1, kMaxBet, 0, eRBRaiseType::eRed, 0, eRBBetRefusal::eNoChip, nullptr},
        {"the maximum before the gold", 4, kMaxBet, 0, eRBRaiseType::eRed, 0, eRBBetRefusal::eMaxBet,
         "TIPS_BET_REDANDBLUE_3"},
        {"the gold before the side", 4, 0, 999, eRBRaiseType::eRed, 0, eRBBetRefusal::eGold, "GV_35"},
        {"the other side", 4, 0, 1000, eRBRaiseType::eRed, 0, eRBBetRefusal::eSide, "TIPS_BET_REDANDBLUE_1"},
        {"one below the maximum passes whatever the chip", 4, kMaxBet - 1, 1000, eRBRaiseType::eBlue, 0,
         eRBBetRefusal::eNone, nullptr},
        {"luck is always open", 4, 0, 1000, eRBRaiseType::eRed, 2, eRBBetRefusal::eNone, nullptr},
    };
    for (const Case& c : cases) {
        auto table = Ready();
        table->SetCurrentSelectChip(c.chip, false);
        table->mSelfTotalBetCoin = c.total;
        table->SelfHead()->mGold = c.gold;
        table->mRaiseType = c.side;
        // The count is taken before the touch, so the later difference covers this row's bet only.
        const size_t bets = Wire()->Count(eMsgId::CMD_C2S_GAME_BLACKRED_BET);
        EXPECT_EQ(RedBlackBetRules::AreaOnClick(c.area), c.refusal == eRBBetRefusal::eNone) << c.what;
        EXPECT_EQ(RedBlackBetRules::Check(*table, c.area).refusal, c.refusal) << c.what;
        // Read after both calls, so expecting a single toast also proves that Check queues none
        // itself.
        const std::vector<std::string> toasts = Toasts();
        if (c.toast) {
            ASSERT_EQ(toasts.size(), 1u) << c.what;
            EXPECT_NE(toasts[0].find(c.toast), std::string::npos) << c.what;
        } else {
            EXPECT_TRUE(toasts.empty()) << c.what;
        }
        EXPECT_EQ(Wire()->Count(eMsgId::CMD_C2S_GAME_BLACKRED_BET) - bets, c.refusal == eRBBetRefusal::eNone ? 1u : 0u)
            << c.what;
        // Drops this row's connection and runs a frame before the next row enters a new table.
        NetMgr::Instance().CloseGameWeb();
        Frame();
    }
}

TEST_F(BetRules, LuckFixesNoSideTheFirstSideBetDoesAndTheOtherIsRefused) {
    auto table = Ready();
    table->SetCurrentSelectChip(0, true);
    EXPECT_TRUE(RedBlackBetRules::AreaOnClick(RedBlackFightData::specalArea));
    EXPECT_EQ(table->mRaiseType, eRBRaiseType::eNone);
    EXPECT_TRUE(RedBlackBetRules::AreaOnClick(RedBlackFightData::redArea));
    EXPECT_EQ(table->mRaiseType, eRBRaiseType::eRed);
    EXPECT_FALSE(RedBlackBetRules::AreaOnClick(RedBlackFightData::blueArea));
    EXPECT_EQ(table->mRaiseType, eRBRaiseType::eRed);
    // The two bets are luck and red; the refused blue touch sent nothing.
    EXPECT_EQ(Wire()->Count(eMsgId::CMD_C2S_GAME_BLACKRED_BET), 2u);
}

TEST_F(BetRules, QuickBetsPassUntilTheNextSecondAndEqualGoldPasses) {
    auto table = Ready();
    table->SetCurrentSelectChip(4, true);
    table->SelfHead()->mGold = 1000;
    // Gold equals the chip and the total is one below the maximum, so counting the first bet
    // locally would make the second one fail.
    table->mSelfTotalBetCoin = kMaxBet - 1;
    EXPECT_TRUE(RedBlackBetRules::AreaOnClick(0));
    EXPECT_TRUE(RedBlackBetRules::AreaOnClick(0)) << "the client counts none of its own bets";
    EXPECT_EQ(table->SelfHead()->mGold, 1000);
    EXPECT_EQ(table->mSelfTotalBetCoin, kMaxBet - 1);
}

TEST_F(BetRules, APassedBetFliesTheOwnChipAndSendsOneChip) {
    auto table = Ready();
    std::vector<std::pair<int32_t, int32_t>> thrown;
    RedBlackBetRules::SetOwnThrow([&](int32_t area, int32_t chip) { thrown.emplace_back(area, chip); });
    BusTap bus({eMsg::eFreshPlayer});
    table->SetCurrentSelectChip(0, true);
    ASSERT_TRUE(RedBlackBetRules::AreaOnClick(0));
    // Two protobuf varint fields, area then chip. The explicit length 4 is needed because the text
    // holds zero bytes, which would otherwise end the string early.
    EXPECT_EQ(Wire()->sent.back().bytes, std::string("\x08\x00\x10\x00", 4));
    // The bet on area 0 fixed the side to blue, so red is set by hand or area 1 would be refused.
    table->mRaiseType = eRBRaiseType::eRed;
    table->SetCurrentSelectChip(4, true);
    ASSERT_TRUE(RedBlackBetRules::AreaOnClick(1));
    EXPECT_EQ(Wire()->sent.back().bytes, std::string("\x08\x01\x10\x04", 4));
    EXPECT_EQ(thrown, (std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {1, 4}}));
    ASSERT_EQ(bus.Count(eMsg::eFreshPlayer), 2);
    auto fresh = std::any_cast<RBPlayerFreshData>(bus.extras.back());
    EXPECT_FALSE(fresh.mFreshAll);
    EXPECT_EQ(fresh.mFreshId, kSelf);
    EXPECT_EQ(fresh.mFreshType, RBPlayerFreshData::eThrowGold);
}

// Mended: before the connection's first show there is no own record to test the gold against.
TEST_F(BetRules, ATouchBeforeTheFirstShowOnlyLogs) {
    auto table = Enter();
    LogCapture log;
    // A chip is chosen so that eNoChip cannot be the reason for the refusal.
    table->SetCurrentSelectChip(0, true);
    EXPECT_FALSE(RedBlackBetRules::AreaOnClick(0));
    EXPECT_EQ(RedBlackBetRules::Check(*table, 0).refusal, eRBBetRefusal::eNoOwnRecord);
    EXPECT_TRUE(Toasts().empty());
    EXPECT_TRUE(log.Has("no record"));
    EXPECT_EQ(Wire()->Count(eMsgId::CMD_C2S_GAME_BLACKRED_BET), 0u);
}

TEST_F(BetRules, AChipTouchKeepsTheChipAndAsksForTheSelectionDisplay) {
    auto table = Ready();
    BusTap bus({eMsg::eFreshUI});
    RedBlackBetRules::ChipNumberOnClick(2);
    EXPECT_EQ(table->mCurrentSelChip, 2);
    EXPECT_EQ(RedBlackFightData::mSelectChipIdx, 2);
    ASSERT_EQ(bus.Count(eMsg::eFreshUI), 1);
    EXPECT_EQ(std::any_cast<eRedBlackFightUI>(bus.extras[0]), eRedBlackFightUI::eFreshSelChip);
    // Chips run from 0 to 4, so 5 is one past the end and leaves the earlier choice in place.
    RedBlackBetRules::ChipNumberOnClick(5);
    EXPECT_EQ(table->mCurrentSelChip, 2);
}

}  // namespace
}  // namespace poke::test
