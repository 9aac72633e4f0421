/*
 * Checks that the table's UI record tells list entries apart by pointer and not by content, that a
 * newer pick flight replaces the older one, and that RstUIData clears the lists, the flights and
 * the tip result but leaves mPickCardTip alone.
 */
#include <gtest/gtest.h>

#include "client/rummy500/Rummy500Ui.h"

namespace poke {
namespace {

TEST(Rummy500Ui, ListsKeepARecordOnceAndFlightsKeepTheNewest) {
    Rummy500Ui ui;
    auto meld = std::make_shared<DeskGroupData>();
    auto blink = std::make_shared<TipsDeskGroupsData>();
    ui.AddDeskGroupsDataList(meld);
    ui.AddDeskGroupsDataList(meld);
    ui.AddDeskGroupsDataList(std::make_shared<DeskGroupData>(*meld));  // an equal record is another record
    ui.AddTipsDeskGroupsDataList(blink);
    ui.AddTipsDeskGroupsDataList(blink);
    EXPECT_EQ(ui.GetDeskGroupsDataList().size(), 2u);
    EXPECT_EQ(ui.GetTipsDeskGroupsDataList().size(), 1u);
    ui.RemoveDeskGroupsDataList(meld);
    // The second removal finds nothing and must not take the equal copy instead: 2 records minus 1
    // leaves 1.
    ui.RemoveDeskGroupsDataList(meld);
    EXPECT_EQ(ui.GetDeskGroupsDataList().size(), 1u);

    auto first = std::make_shared<PickCardMoveData>();
    auto second = std::make_shared<PickCardMoveData>();
    ui.AddPickMoveCardsData(first);
    ui.AddPickMoveCardsData(second);
    EXPECT_EQ(ui.GetPickCardsMoveData(), second);
    // Gives the reset something to clear in the holders not yet filled.
    ui.AddDisMoveCardsData(std::make_shared<RecordDisCardData>());
    ui.SetTipGroupResultData(eLinkedType::eRun);
    ui.mPickCardTip = true;

    ui.RstUIData();
    EXPECT_TRUE(ui.GetDeskGroupsDataList().empty());
    EXPECT_TRUE(ui.GetTipsDeskGroupsDataList().empty());
    EXPECT_EQ(ui.GetPickCardsMoveData(), nullptr);
    EXPECT_EQ(ui.GetRecordDisCardData(), nullptr);
    EXPECT_EQ(ui.GetTipGroupResultData(), eLinkedType::eNone);
    EXPECT_TRUE(ui.mPickCardTip);  // the pick tip outlives the round reset
}

}  // namespace
}  // namespace poke
