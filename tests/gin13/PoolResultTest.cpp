/*
 * Checks the window that ends a pool game: its leave countdown, the winner's and the losers'
 * faces, the rolling amount, and what the new-game button does. The fixture seats a pool table and
 * fills the host's pool record, from which the view takes the winner and the points. Showing the
 * view clears the shared pool points, and its release clears the host's record, so a test that
 * opens it again must fill the record anew. Outcomes are read from the host's counters, the
 * lobby's sent messages and the list of opened windows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/gin13/Gin13Rummy.h"
#include "client/net/NetMgr.h"
#include "client/ui/NumberShowAni.h"
#include "client/ui/ViewParts.h"
#include "engine/scene/Handle.h"
#include "tests/gin13/SettleScene.h"

namespace poke {
namespace {

using test::SettleScene;

// The winner set here is "ann", not "self", so unless a test changes the record the player looks
// at the loser's side of the window.
struct PoolResult : SettleScene {
    void SetUp() override {
        SettleScene::SetUp();
        Table(Play_Pool);
        host->pool->set_point(101);
        host->pool->set_winer_id("ann");
    }
    // Opens the view by name through the UI manager, as the client would. A failed opening and a
    // view of another type both come back as null.
    poolJiesuanResult_view* Show() {
        auto opened = UI().OpenView(poolJiesuanResult_view::kName);
        return opened ? dynamic_cast<poolJiesuanResult_view*>(*opened) : nullptr;
    }
    // Builds a stake table in which only the entry floors of levels 0 and 3 can be above zero. The
    // ceilings and antes stay at 0, so whether a match is refused turns on the floor alone.
    static role::GameChipsControl Stakes(PlayMethodType type, int32_t floor0, int32_t floor3) {
        role::GameChipsControl c;
        c.set_gametype(type);
        c.set_enterfloorlv0(floor0), c.set_enterfloorlv1(0), c.set_enterfloorlv2(0), c.set_enterfloorlv3(floor3);
        c.set_enterceilinglv0(0), c.set_enterceilinglv1(0), c.set_enterceilinglv2(0), c.set_enterceilinglv3(0);
        c.set_antelv0(0), c.set_antelv1(0), c.set_antelv2(0), c.set_antelv3(0);
        return c;
    }
    // Decodes the match requests among the lobby's sent messages, in the order they went out;
    // other messages are passed over.
    std::vector<role::Match> Matches() const {
        std::vector<role::Match> out;
        for (const auto& s : lobbyWeb->sent)
            if (s.ms == eMsgId::CMD_C2S_ROLE_MATCH) out.emplace_back().ParseFromString(s.body);
        return out;
    }
    static engine::Text* Label(engine::GameObject* button) {
        return button ? button->Find("surplusLabel")->GetComponent<engine::Text>() : nullptr;
    }
};

TEST_F(PoolResult, TheLeaveCountdownShowsNineAtOnceAndLeavesAtZeroEvenWhenHidden) {
    poolJiesuanResult_view* view = Show();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(poolJiesuanResult_view::IsOpen);
    EXPECT_EQ(Text(Label(view->btnLeave_tr)), "9");
    EXPECT_EQ(Text(Label(view->btnLeaveNormalWin_tr)), "9");
    // The countdown starts at 9 and drops by one a second, so 4.05 s gives 5. The next 4.9 s bring
    // it to 8.95 s, just short of the end, and the last 0.2 s cross 9 s, where the leave is due.
    // The odd fractions keep the checks off the exact second.
    Run(4.05);
    EXPECT_EQ(Text(Label(view->btnLeave_tr)), "5");
    view->HideOnly();
    Run(4.9);
    EXPECT_EQ(host->quits, 0);
    Run(0.2);
    EXPECT_EQ(Text(Label(view->btnLeave_tr)), "0");
    EXPECT_EQ(host->quits, 1) << "the countdown's end leaves";
}

TEST_F(PoolResult, InATutorialTheCountdownStopsAtZeroAndStays) {
    host->tutorial = true;
    poolJiesuanResult_view* view = Show();
    ASSERT_NE(view, nullptr);
    // Three seconds past the end of the countdown: the label must stay at 0 instead of running
    // below it, and no late leave may follow.
    Run(12.0);
    EXPECT_EQ(Text(Label(view->btnLeave_tr)), "0");
    EXPECT_EQ(host->quits, 0);
}

TEST_F(PoolResult, TheWinnerSeesTheAmountAndEveryOtherPlayerTheLoseTip) {
    struct Case {
        PlayMethodType table;
        const char* winner;
        int winMoney;
        Decimal rollsTo;
    };
    // The raw amount is the same in the first two rows: 12345 is 12.345 in gems, which count in
    // thousandths, and 12345 in gold. The third row shows that the amount is worked out for a
    // loser too, though the winner's node is hidden.
    const Case cases[] = {{Play_PoolGem, "self", 12345, Decimal::FromThousandths(12345)},
                          {Play_Pool, "self", 12345, Decimal::FromInt(12345)},
                          {Play_Pool, "ann", 500, Decimal::FromInt(500)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.winner) + " " + std::to_string(c.table));
        // Closing and then stepping a frame lets the old view's release run before the record is
        // filled. Filled earlier, the record would be forgotten together with that view.
        UI().CloseAll();
        Frame();
        Table(c.table);
        host->pool.emplace();  // the last view's release forgot the record
        host->pool->set_point(101);
        host->pool->set_winer_id(c.winner);
        host->pool->set_winmoney(c.winMoney);
        poolJiesuanResult_view* view = Show();
        ASSERT_NE(view, nullptr);
        const bool won = std::string(c.winner) == "self";
        EXPECT_EQ(Active(view->normalWinNode_tr), won);
        EXPECT_EQ(Active(view->normalLostAndSpWinNode_tr), !won);
        EXPECT_EQ(Text(view->lose_tip_txt), "eng:TIPS_POOL_LOST(101)");
        EXPECT_EQ(view->coinTemp(), c.rollsTo);
        NumberShowAni* roll = NumberShowAni::Get(view->normalWinCoins_txt->gameObject());
        EXPECT_EQ(roll->GetToNum(), Decimal{}) << "the amount starts at 0";
        Run(0.6);
        EXPECT_EQ(roll->GetToNum(), c.rollsTo) << "and rolls to the amount after half a second";
    }
}

TEST_F(PoolResult, ShowingClearsThePoolPointsAndReleaseForgetsThePoolRecord) {
    game::AllPoolPoint points;
    auto* item = points.add_list();
    item->set_role_id("ann");
    item->set_pool_point(80);
    PoolPointData::Shared()->SetPoint(points);
    ASSERT_NE(Show(), nullptr);
    // The count has to be checked before the point is read, because GetPoint adds an entry for an
    // id it does not find.
    EXPECT_EQ(PoolPointData::Shared()->Count(), 0u);
    EXPECT_EQ(PoolPointData::Shared()->GetPoint("ann"), 0) << "read 0 until new points arrive";
    EXPECT_EQ(PoolPointData::Shared()->Count(), 1u) << "the read leaves an entry of 0";
    UI().CloseView(poolJiesuanResult_view::kName);
    Frame();
    EXPECT_EQ(host->forgets, 1);
    EXPECT_EQ(host->PoolUpdate(), nullptr);
}

TEST_F(PoolResult, NewGameChecksTheFloorOfTheChosenLevelAndAsksForAPoolMatch) {
    struct Case {
        const char* name;
        PlayMethodType table;
        bool cachedStakes;
        int32_t level;
        int32_t floor;   // of levels 0 and 3
        bool matched;
        const char* content;  // of the lack-of-money box
    };
    // One more on the floor, 50001 instead of 50000, turns the match request into the
    // lack-of-money box. With no cached stake table, or with level 7, no floor applies and the
    // request goes out, even though the last row's floors are 999999.
    const Case cases[] = {
        {"gold enough", Play_Pool, true, 0, 50000, true, nullptr},
        {"gold short", Play_Pool, true, 0, 50001, false, "eng:TIPS_LACK_GOLD_2({0})"},
        {"gems short on level 3", Play_PoolGem, true, 3, 20001, false, "eng:TIPS_LACK_GEM_2({0})"},
        {"no cached stake table", Play_PoolGem, false, 3, 0, true, nullptr},
        {"level outside 0..3", Play_Pool, true, 7, 999999, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UI().CloseAll();
        Frame();
        opened.clear();
        lobbyWeb->sent.clear();
        GameLobby& lobby = GameLobby::Instance();
        // The lobby is shared between rows, so stakes cached by an earlier row would otherwise
        // still be there in the row that wants none.
        lobby.mGameChipsControl.clear();
        Table(c.table);
        if (c.cachedStakes) lobby.UpdataGameChipsControl(Stakes(c.table, c.floor, c.floor));
        lobby.mCurPointIndex = c.level;
        poolJiesuanResult_view* view = Show();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GameColInfo().has_value(), c.cachedStakes);
        // The host's counter runs on through all rows, so the click is judged by the difference it
        // makes.
        const int quitsBefore = host->quits;
        Click(view->btnNewGame_tr);
        EXPECT_EQ(host->quits, quitsBefore + 1) << "the game is left either way";
        const std::vector<role::Match> matches = Matches();
        ASSERT_EQ(matches.size(), c.matched ? 1u : 0u);
        if (c.matched) {
            EXPECT_EQ(matches[0].gametype(), c.table);
            // The request carries the level's index, not an amount of money; for the last row that
            // is 7, passed on as it stands.
            EXPECT_EQ(matches[0].point2glod(), c.level);
        } else {
            ASSERT_EQ(OpenedNames(), (std::vector<std::string>{"comPopWindow_view"}));
            EXPECT_EQ(ViewParts::Arg<std::string>(opened[0].args, 1), c.content);
        }
    }
    GameLobby::Instance().mCurPointIndex = 0;
}

TEST_F(PoolResult, ConfirmingTheGemBoxOpensTheStoreInStoreModeAndTheWalletOtherwise) {
    int wallets = 0;
    Gin13Rummy::Hooks hooks;
    hooks.openWallet = [&] { ++wallets; };
    Gin13Rummy::SetHooks(hooks);
    for (bool storeMode : {true, false}) {
        SCOPED_TRACE(storeMode);
        UI().CloseAll();
        Frame();
        opened.clear();
        wallets = 0;
        Table(Play_PoolGem);
        GameLobby::Instance().mIsRemandCase = storeMode;
        // The floor of 999999 at level 0 is there to bring up the lack-of-money box, whose confirm
        // action is what this test is about.
        GameLobby::Instance().UpdataGameChipsControl(Stakes(Play_PoolGem, 999999, 0));
        GameLobby::Instance().mCurPointIndex = 0;
        poolJiesuanResult_view* view = Show();
        ASSERT_NE(view, nullptr);
        Click(view->btnNewGame_tr);
        ASSERT_EQ(opened.size(), 1u);
        // The box itself is not pressed: its confirm action is taken from the arguments it was
        // opened with, argument 2, and run directly.
        auto confirm = ViewParts::Arg<UIManager::Action>(opened[0].args, 2);
        ASSERT_TRUE(confirm);
        confirm();
        // The wallet goes through the table's opener, which turns the screen; never by name.
        EXPECT_EQ(wallets, storeMode ? 0 : 1);
        if (storeMode) {
            ASSERT_EQ(opened.size(), 2u);
            EXPECT_EQ(opened[1].name, "store_view");
            EXPECT_EQ(ViewParts::Arg<int>(opened[1].args, 0), 1);
        } else {
            EXPECT_EQ(opened.size(), 1u);
        }
    }
    GameLobby::Instance().mIsRemandCase = false;
}

TEST_F(PoolResult, ANewTableMessageClosesTheViewAndStartsTheNextDeal) {
    // A handle: the closed view is freed.
    engine::Handle<poolJiesuanResult_view> view(Show());
    ASSERT_TRUE(view);
    NetMgr::Instance().HandleMsg(test::Received(eMsgId::CMD_S2C_GAME_POOL_NEW_TABLE, std::string()));
    EXPECT_EQ(host->newGames, 1);
    // Half a second lets the close finish. By then the handle may be empty or the view merely
    // inactive; the check accepts either.
    Run(0.5);
    EXPECT_FALSE(view && view->gameObject()->activeInHierarchy());
    NetMgr::Instance().HandleMsg(test::Received(eMsgId::CMD_S2C_GAME_POOL_NEW_TABLE, std::string()));
    EXPECT_EQ(host->newGames, 1) << "the handler goes with the view";
}

}  // namespace
}  // namespace poke
