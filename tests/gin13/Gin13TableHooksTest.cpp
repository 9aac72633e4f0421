// What the app installs for the 13-card table: the unread table chat, the
// season's pending rank change, the wallet by name, and the table view's
// reads of the lobby session.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/gin13/Gin13Stages.h"
#include "client/gin13/Gin13TableHooks.h"
#include "client/lobby/SeasonManager.h"
#include "client/lobby/ShopHost.h"
#include "client/social/ChatRedPoint.h"
#include "tests/gin13/Gin13Fixture.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

// Runs the table with the hooks the app installs in place of a test's own. The stage hooks are
// global, so TearDown empties them before the base fixture goes, and no later test calls into
// them.
struct TableHooks : test::Gin13Table {
    void SetUp() override {
        Gin13Table::SetUp();
        InstallGin13TableHooks();
    }
    void TearDown() override {
        Gin13StageHooks::Set({});
        Gin13Table::TearDown();
    }
};

TEST_F(TableHooks, ASeatedPlayersChatCountsAsUnreadAndTheBadgeReadsIt) {
    Seat();
    test::BusLog bus({eMsg::eGameChatInput});
    // The hooks are filled into a local struct and called directly, so no table view has to be
    // open.
    game_view::Hooks view;
    FillGin13TableViewHooks(view);
    ASSERT_TRUE(view.unreadChat);
    EXPECT_EQ(view.unreadChat(), 0);
    game::RoomChat chat;
    chat.set_id("r-b");
    chat.set_messagecontext("hi");
    wire->Push(eMsgId::CMD_S2C_GAME_CHAT, chat);
    chat.set_id("nobody");
    wire->Push(eMsgId::CMD_S2C_GAME_CHAT, chat);
    Frame();
    // Two chats arrived, but nobody holds no seat, so the count is 1.
    EXPECT_EQ(ChatRedPoint::Instance().gameChat, 1) << "only a seated player's line is unread";
    EXPECT_EQ(bus.Count(eMsg::eGameChatInput), 1);
    ChatRedPoint::Instance().wordChat = 4;
    // The badge adds the 4 lobby lines to the 1 from the table.
    EXPECT_EQ(view.unreadChat(), 5) << "lobby and table chat together";
}

TEST_F(TableHooks, OnlyASeasonUpdateThatMovesTheRankWaitsToBeShown) {
    // Two separate decisions per update. It is kept when the rank or the score differs, and
    // pending only when the rank does: from 2 to 2 with the score going from 10 to 40 it is kept
    // but not pending.
    struct Case {
        const char* name;
        int32_t lastIndex, lastScore, nowIndex, nowScore;
        bool kept, pending;
    };
    const Case cases[] = {
        {"rank moved", 2, 10, 3, 40, true, true},
        {"score only", 2, 10, 2, 40, true, false},
        {"nothing changed", 2, 10, 2, 10, false, false},
    };
    Seat();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Forgets the previous row's update, or the row where nothing changed would still find it.
        // Asking HasInstance first avoids creating the manager here.
        if (SeasonManager::HasInstance()) SeasonManager::Instance().mRankUpdateInfo.reset();
        game::SeasonInfoUpdateData update;
        update.mutable_lastitem()->set_index(c.lastIndex);
        update.mutable_lastitem()->set_inttergralscore(c.lastScore);
        update.mutable_nowitem()->set_index(c.nowIndex);
        update.mutable_nowitem()->set_inttergralscore(c.nowScore);
        update.set_totalrewardsgold(0);
        wire->Push(eMsgId::CMD_S2C_GAME_SEASON_INFO, update);
        Frame();
        // The order matters: Instance() is reached only when a manager already exists, so the
        // check does not create one.
        EXPECT_EQ(SeasonManager::HasInstance() && SeasonManager::Instance().mRankUpdateInfo.has_value(), c.kept);
        ASSERT_TRUE(Gin13StageHooks::Get().rankUpdatePending);
        EXPECT_EQ(Gin13StageHooks::Get().rankUpdatePending(), c.pending);
    }
}

// The wallet turns the screen before it opens, so the table asks the shop for it, never the view manager.
TEST_F(TableHooks, TheWalletOpensThroughTheShopAndAMissingShopIsLogged) {
    // Counts wallet openings. The other two members are there only to complete the interface.
    struct Shop : ILobbyShop {
        int wallets = 0;
        void OpenWallet() override { ++wallets; }
        void CloseWallet() override {}
        void CloseInnerPrivatePurchase() override {}
    };
    ASSERT_TRUE(Gin13Rummy::GetHooks().openWallet);
    test::LogCapture log;
    // No shop is set yet, so the call must come back with a warning in the log and nothing opened.
    Gin13Rummy::GetHooks().openWallet();
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "no store in this client: cannot open the wallet"));
    auto shop = std::make_shared<Shop>();
    ShopHost::SetShop(shop);
    // Registers a recording view under the wallet's name, so that opening it through the view
    // manager would be noticed. The count of 0 at the end is what rules that path out.
    UIManager::RegisterView<test::RecordedView>("wallet_view");
    Gin13Rummy::GetHooks().openWallet();
    // The host lets go of the shop, while the test's own pointer keeps it alive for the count
    // below.
    ShopHost::ResetForTests();
    EXPECT_EQ(shop->wallets, 1);
    EXPECT_EQ(Opened("wallet_view"), 0);
}

TEST_F(TableHooks, TheTableViewReadsThePrivateTableStateAndTheSpinActivityOfTheLobby) {
    game_view::Hooks view;
    FillGin13TableViewHooks(view);
    using V = game_view::ePrivateGameState;
    // The lobby and the table view each have their own enum with the same names; each value must
    // map to its namesake.
    const std::pair<ePrivateGameState, V> states[] = {{ePrivateGameState::NoPrivate, V::NoPrivate},
                                                       {ePrivateGameState::PrivateMaster, V::PrivateMaster},
                                                       {ePrivateGameState::PrivateGuest, V::PrivateGuest}};
    for (const auto& [lobby, seen] : states) {
        GameLobby::Instance().mPrivateGameState = lobby;
        EXPECT_EQ(view.privateState(), seen);
    }
    EXPECT_FALSE(view.spinTaskStates().has_value()) << "the lucky spin is closed";
    EXPECT_EQ(view.spinCondition(1), 0) << "no conditions table read as none";
    // Progress is set while the activity is still closed, so the result must stay empty and not
    // become a list.
    GameLobby::Instance().spinTaskStateList = {5, 1, 0};
    EXPECT_FALSE(view.spinTaskStates().has_value()) << "progress alone does not open the spin";
    // Indexing creates the activity entry, and with it the progress set above becomes visible.
    GameLobby::Instance().openActivityItemDic[1].set_type(1);
    ASSERT_TRUE(view.spinTaskStates().has_value());
    EXPECT_EQ(*view.spinTaskStates(), (std::vector<int32_t>{5, 1, 0})) << "the lobby's progress while open";
}

TEST_F(TableHooks, ClearingThePanelsClosesTheTaskPageItsOwnerInstalled) {
    game_view::Hooks view;
    FillGin13TableViewHooks(view);
    view.closeTopPanels();  // nothing installed: nothing to close
    int closes = 0;
    // Installs only the second callback, the one that closes the page, and leaves the first one
    // null.
    Gin13TaskPage::Set({nullptr, [&] { ++closes; }});
    view.closeTopPanels();
    // The callback refers to a local counter, so it is taken out before the test ends.
    Gin13TaskPage::Set({});
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace poke
