/*
 * Checks the refresh queues that a table keeps in its mUiData: what they hold on to, what a
 * removal takes and what a reset clears. The first test fills them for two seated players, removes
 * by role and resets; the second removes a player through mPlayers and looks for his records in
 * the queues. Players have to be seated before hand states are added, because a state for an
 * unknown role is dropped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/teenpatti/TeenPattiData.h"
#include "tests/teenpatti/TeenPattiFixture.h"

namespace poke {
namespace {

using test::EnterTable;
using test::Seat;

TEST(TeenPattiUiTest, QueuesKeepWhatTheirRefreshersNeed) {
    auto data = EnterTable();
    data->mPlayers.RebuildWarpPlayer({Seat("me", 0), Seat("a", 1)});
    TeenPattiUi& ui = data->mUiData;

    // One card turn per role: the later record wins.
    ui.AddHandCardsAniData(std::make_shared<HandCardsAniData>("a", nullptr, false));
    // Replaces the record above, so "a" ends with mBack true and the two roles give a size of 2.
    ui.AddHandCardsAniData(std::make_shared<HandCardsAniData>("a", nullptr, true));
    ui.AddHandCardsAniData(std::make_shared<HandCardsAniData>("me", nullptr, false));
    ASSERT_EQ(ui.GetHandCardsAniData().size(), 2u);
    EXPECT_TRUE(ui.GetHandCardsAniData().at("a")->mBack);

    // Hand states only for a role the table knows.
    ui.AddHandCardsStateData(std::make_shared<HandCardsStateData>("ghost", nullptr));
    ui.AddHandCardsStateData(std::make_shared<HandCardsStateData>("a", nullptr));
    ui.AddHandCardsStateData(std::make_shared<HandCardsStateData>("a", nullptr));
    // Three were added and "ghost" was dropped. Both records of "a" stay, as this queue is a list
    // and not one record per role like the card turns.
    EXPECT_EQ(ui.GetHandCardsStateData().size(), 2u);

    // Removals take the first record of the role only.
    ui.AddBetsAniInfo(std::make_shared<AddBetsData>("a", 10, nullptr));
    ui.AddBetsAniInfo(std::make_shared<AddBetsData>("me", 20, nullptr));
    ui.AddBetsAniInfo(std::make_shared<AddBetsData>("a", 30, nullptr));
    // The bets are a 10, me 20, a 30. Taking the first of "a" leaves 20 and 30 in their order.
    ui.RemoveAniInfo("a");
    ui.RemoveHandCardsStateData("a");
    // A role without a record changes nothing: both card turns are still there below.
    ui.RemoveHandCardsAniData("ghost");
    ASSERT_EQ(ui.GetBetsAniInfos().size(), 2u);
    EXPECT_EQ(ui.GetBetsAniInfos()[0]->mBets, 20);
    EXPECT_EQ(ui.GetBetsAniInfos()[1]->mBets, 30);
    EXPECT_EQ(ui.GetHandCardsStateData().size(), 1u);
    EXPECT_EQ(ui.GetHandCardsAniData().size(), 2u);

    // The reset keeps the side-show announcement.
    ui.AddThanCardBrandInfo(std::make_shared<ThanCardBrandData>("a", "me"));
    // There is room for one announcement, so this one replaces the first and "me" is the launcher
    // read back after the reset.
    ui.AddThanCardBrandInfo(std::make_shared<ThanCardBrandData>("me", "a"));
    ui.AddWillFreshData(std::make_shared<SingleCardsGrpData>("a", true));
    ui.AddThanCardObjData("a");
    ui.SetSettleEventData(std::make_shared<SettleEvent>([] {}));
    ui.RstUIData();
    EXPECT_TRUE(ui.GetBetsAniInfos().empty());
    EXPECT_TRUE(ui.GetHandCardsAniData().empty());
    EXPECT_TRUE(ui.GetHandCardsStateData().empty());
    EXPECT_TRUE(ui.GetWillFreshData().empty());
    EXPECT_TRUE(ui.GetThanCardObjData().empty());
    // The settle event is a single pointer, so cleared means null rather than empty.
    EXPECT_EQ(ui.GetSetteEventData(), nullptr);
    ASSERT_NE(ui.GetThanCardBrandInfos(), nullptr);
    EXPECT_EQ(ui.GetThanCardBrandInfos()->mLaunchRoleId, "me");
}

TEST(TeenPattiUiTest, ALeavingPlayersPendingRefreshesGoWithHim) {
    auto data = EnterTable();
    data->mPlayers.RebuildWarpPlayer({Seat("me", 0), Seat("a", 1), Seat("b", 2)});
    TeenPattiUi& ui = data->mUiData;
    ui.AddBetsAniInfo(std::make_shared<AddBetsData>("a", 10, nullptr));
    ui.AddBetsAniInfo(std::make_shared<AddBetsData>("b", 10, nullptr));
    ui.AddHandCardsAniData(std::make_shared<HandCardsAniData>("a", nullptr, false));
    ui.AddHandCardsStateData(std::make_shared<HandCardsStateData>("a", nullptr));
    ui.AddHandCardsStateData(std::make_shared<HandCardsStateData>("b", nullptr));

    // One call on the players also clears the queues in mUiData, which shows that the two are tied
    // together. The records of "b" in the same queues have to survive.
    data->mPlayers.RemovePlayer("a");
    EXPECT_FALSE(data->mPlayers.GetNowIsHavePlayer("a"));
    // The seat is left empty; nobody moves up into it.
    EXPECT_EQ(data->mPlayers.GetPlayerByPos(1), nullptr);
    ASSERT_EQ(ui.GetBetsAniInfos().size(), 1u);
    EXPECT_EQ(ui.GetBetsAniInfos()[0]->mRoleId, "b");
    EXPECT_TRUE(ui.GetHandCardsAniData().empty());
    ASSERT_EQ(ui.GetHandCardsStateData().size(), 1u);
    EXPECT_EQ(ui.GetHandCardsStateData()[0]->mId, "b");
}

}  // namespace
}  // namespace poke
