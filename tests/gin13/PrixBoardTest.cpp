/*
 * Checks the settlement board of a tournament table: the rank request on opening, whether it
 * offers another game, where its buttons lead, and the rank banner. The fixture seats a tournament
 * table; a test puts the tournament's state and end into the lobby, then opens the board from a
 * made-up settlement and waits for its rows. The board takes its mode from the player's own row
 * together with that lobby state, so the state has to be set before the opening. Clicks either ask
 * the lobby for a new match or leave the table for the tournament window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/net/NetMgr.h"
#include "client/ui/TipsMessage.h"
#include "tests/support/log/LogCapture.h"
#include "engine/ui/widgets/Image.h"
#include "tests/gin13/SettleScene.h"

namespace poke {
namespace {

using test::SettleScene;

struct PrixBoard : SettleScene {
    void SetUp() override {
        SettleScene::SetUp();
        Table(Play_13PRIX);
    }
    // The tournament in `state` with `secondsLeft` to run, as the lobby holds it.
    static void Tournament(int state, int64_t secondsLeft) {
        role::PrixState prix;
        prix.set_gametype(Play_13PRIX);
        prix.set_state(state);
        // The end is kept as a point in server time, so the seconds left count from this call; it
        // belongs right before the opening of the board.
        prix.set_endsec(GameLobby::Instance().ServerTime() + secondsLeft);
        GameLobby::Instance().PSinfo = prix;
    }
    // Opens the board with two rows, "ann" winning 300 from "self". The money given is the balance
    // in the player's own row, so it has no effect when that row is left out. Null means that the
    // board did not open or that its rows did not come in time.
    jiesuan_prix_view* Open(int ownMoney, bool withOwnRow = true) {
        std::vector<game::PlayerSettle> rows{Settle("ann", 0, 0, 300, 9000)};
        if (withOwnRow) rows.push_back(Settle("self", 1, 0, -300, ownMoney));
        jiesuan_prix_view::OpenView(Settlement(Over(rows)));
        jiesuan_prix_view* board = jiesuan_prix_view::mIns();
        if (board && !WaitRows(board)) return nullptr;
        return board;
    }
    size_t MatchesSent() const { return lobbyWeb->Count(eMsgId::CMD_C2S_ROLE_PRIX_MATCH); }
};

TEST_F(PrixBoard, OpeningAsksForTheRankAfterTheViewAndClosesTheGameConnection) {
    jiesuan_prix_view* board = Open(8000);
    ASSERT_NE(board, nullptr);
    // Opening sends one rank request, and it is the lobby's latest message, so the last entry in
    // the list can be decoded as that request.
    ASSERT_EQ(lobbyWeb->Count(eMsgId::CMD_C2S_ROLE_PRIX_RANK), 1u);
    role::PrixRankC2S ask;
    ASSERT_TRUE(ask.ParseFromString(lobbyWeb->sent.back().body));
    EXPECT_EQ(ask.gametype(), Play_13PRIX);
    EXPECT_EQ(host->closes, 1);
    EXPECT_FALSE(Active(board->share_tr)) << "a guest sees no share button";
}

// The tournament board runs no countdown: where the points board shows its
// time, this one draws nothing (no glow around an empty text).
TEST_F(PrixBoard, TheTitleRowDrawsNothingWhereACountdownWouldBe) {
    jiesuan_prix_view* board = Open(8000);
    ASSERT_NE(board, nullptr);
    ASSERT_NE(board->time_txt, nullptr);
    EXPECT_EQ(board->time_txt->text(), "");
    engine::GameObject* slot = board->time_txt->gameObject()->parent();
    ASSERT_NE(slot, nullptr);
    // Goes through the images in the slot around the time text, not only the text's own. An image
    // counts as drawn only when its object is active in the hierarchy and the image is enabled.
    for (engine::Image* image : slot->GetComponentsInChildren<engine::Image>(false))
        EXPECT_FALSE(image->gameObject()->activeInHierarchy() && image->enabled()) << image->gameObject()->name();
}

TEST_F(PrixBoard, TheModeAndWhatContinueDoesFollowMoneyStateAndTimeLeft) {
    struct Case {
        const char* name;
        int money, state;
        int64_t left;
        bool roomLive;
        bool continueMode;
        const char* noGameText;  // when in no-game mode
        bool sendsMatch;
        bool toast;
    };
    // The offer and the click have different limits: at 180 s left the board still offers a game,
    // but the click only sends a match at 181. With little money the time comes first: at 300 s
    // left the text is the one for too little time, and only at 400 s does it name the 5000
    // needed. State 1 gives its own text and a toast on the click. A room given up changes nothing
    // on the board, yet the click leaves.
    const Case cases[] = {
        {"181 s left", 8000, 2, 181, true, true, nullptr, true, false},
        {"180 s left: offered, but the click leaves", 8000, 2, 180, true, true, nullptr, false, false},
        {"179 s left", 8000, 2, 179, true, false, "eng:PRIX_TIPS_11({0})", false, false},
        {"little money, 300 s left", 4000, 2, 300, true, false, "eng:PRIX_TIPS_11({0})", false, false},
        {"little money, 400 s left", 4000, 2, 400, true, false, "eng:PRIX_TIPS_5(5000)", false, false},
        {"not running", 8000, 1, 4000, true, false, "eng:PRIX_TIPS_9({0})", false, true},
        {"room given up", 8000, 2, 4000, false, true, nullptr, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The windows, the sent messages and the host's counters outlive a row, so they are
        // cleared before the next one to let the checks below use plain totals.
        UI().CloseAll();
        Frame();
        opened.clear();
        lobbyWeb->sent.clear();
        host->quits = host->clears = 0;
        host->roomLive = c.roomLive;
        Tournament(c.state, c.left);
        jiesuan_prix_view* board = Open(c.money);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(Active(board->noGame_tr), !c.continueMode);
        EXPECT_EQ(Active(board->opPlanBtn1_tr), c.continueMode);
        EXPECT_EQ(Text(board->opPlanBtn2_txt), c.continueMode ? "eng:PRIX_BUTTON_5({0})" : "eng:TUT_TUT_UI_05({0})");
        if (c.noGameText) {
            EXPECT_EQ(Text(board->noGame_txt), c.noGameText);
        }

        Click(board->opPlanBtn2_tr);
        // The click has exactly one of two results. Either a match is requested, the table is
        // cleared and the player stays, or the table is left and the tournament window opens with
        // nothing sent.
        EXPECT_EQ(MatchesSent(), c.sendsMatch ? 1u : 0u);
        EXPECT_EQ(host->clears, c.sendsMatch ? 1 : 0);
        EXPECT_EQ(host->quits, c.sendsMatch ? 0 : 1);
        EXPECT_EQ(OpenedNames(), c.sendsMatch ? std::vector<std::string>{} : std::vector<std::string>{"dailyPrix_view1"});
        EXPECT_EQ(TipsMessage::Instance().IsHas("eng:PRIX_TIPS_10({0})"), c.toast);
        // Tips are shared as well: the toast of the "not running" row would otherwise still be
        // found in the row after it.
        TipsMessage::Instance().ClearTips();
    }
}

TEST_F(PrixBoard, WithoutTheOwnRowTheBoardOffersNoGameAndContinueLeaves) {
    // The tournament is running with plenty of time, so the missing own row is the only reason
    // left for the board to offer no game.
    Tournament(2, 4000);
    jiesuan_prix_view* board = Open(0, false);
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->IsNoGameMode());
    EXPECT_TRUE(Active(board->noGame_tr));
    Click(board->opPlanBtn2_tr);
    EXPECT_EQ(MatchesSent(), 0u);
    EXPECT_EQ(host->quits, 1);
    EXPECT_EQ(OpenedNames(), (std::vector<std::string>{"dailyPrix_view1"}));
}

TEST_F(PrixBoard, LeavingGoesToTheTournamentWindowAndAMissingWindowIsLogged) {
    Tournament(2, 4000);
    jiesuan_prix_view* board = Open(8000);
    ASSERT_NE(board, nullptr);
    Click(board->opPlanBtn1_tr);
    EXPECT_EQ(host->quits, 1);
    EXPECT_EQ(OpenedNames(), (std::vector<std::string>{"dailyPrix_view1"}));

    // A client without the tournament window still leaves the table.
    test::LogCapture log;
    bareViews.erase("dailyPrix_view1");
    // With the bare view removed and no template to build from, opening the window must fail. The
    // back key goes the same way as the leave button, so the failure shows up there.
    UIManager::SetTemplateSource([](const std::string&) -> engine::GameObject* { return nullptr; });
    EXPECT_TRUE(board->HandleMsg(0, eMsg::eAndroidBack, {}));
    EXPECT_EQ(host->quits, 2);
    // The host has been left twice by now, but its list holds a single quit request.
    EXPECT_EQ(host->sent, (std::vector<eMsgId>{eMsgId::CMD_C2S_GAME_QUIT}));
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "dailyPrix_view1"));
}

TEST_F(PrixBoard, TheRankBannerFillsItsBarsThenShowsTheRankAndRestartsOnASecondReply) {
    Tournament(2, 4000);
    jiesuan_prix_view* board = Open(8000);
    ASSERT_NE(board, nullptr);
    // The reply is handed to the message manager like one from the server, so the board's own
    // registration for it is tested along with the banner.
    auto reply = [](int rank) {
        role::PrixRankS2C s;
        s.set_gametype(Play_13PRIX);
        role::PrixRankRecord* mine = s.mutable_myrank();
        mine->set_role("self"), mine->set_name("Me"), mine->set_icon(0), mine->set_avator("");
        mine->set_rankno(rank), mine->set_scores(0), mine->set_wintimes(0), mine->set_totaltimes(0), mine->set_lv(1);
        NetMgr::Instance().HandleMsg(test::Received(eMsgId::CMD_S2C_ROLE_PRIX_RANK, s));
    };
    // A rank of -1 stands for a player without a rank.
    reply(-1);
    EXPECT_FALSE(Active(board->willBegin_tr)) << "no rank, no banner";
    reply(3);
    EXPECT_TRUE(Active(board->willBegin_tr));
    // The text is set as soon as the reply comes, but its object stays hidden until the bars are
    // full.
    EXPECT_EQ(Text(board->willBeginLabel_txt), "eng:TIPS_PRIX_1(3)");
    EXPECT_FALSE(Active(board->willBeginLabel_txt->gameObject()));
    Run(0.6);
    const float partway = board->willBeginTop_img->fillAmount();
    EXPECT_GT(partway, 0.f);
    EXPECT_LT(partway, 1.f);
    // Sent while the first fill is still running, at 0.6 s. The bars must drop back to empty at
    // once, and 0.9 s later both are full and the label shows the new rank, 2 instead of 3.
    reply(2);
    EXPECT_FLOAT_EQ(board->willBeginTop_img->fillAmount(), 0.f) << "the second reply starts from empty bars";
    Run(0.9);
    EXPECT_FLOAT_EQ(board->willBeginTop_img->fillAmount(), 1.f);
    EXPECT_FLOAT_EQ(board->willBeginDown_img->fillAmount(), 1.f);
    EXPECT_TRUE(Active(board->willBeginLabel_txt->gameObject()));
    EXPECT_EQ(Text(board->willBeginLabel_txt), "eng:TIPS_PRIX_1(2)");
}

TEST_F(PrixBoard, TheShareButtonIsForFacebookLoginsAndTheLeaveGroupForPublicTables) {
    struct Case {
        int32_t login;
        ePrivateGameState state;
        bool share, leaveGroup;
    };
    // Only login type 2 shows the share button; types 0 and 1 do not. The leave group depends on
    // the private-game state instead, and goes away for PrivateMaster.
    const Case cases[] = {{0, ePrivateGameState::NoPrivate, false, true},
                          {2, ePrivateGameState::NoPrivate, true, true},
                          {1, ePrivateGameState::PrivateMaster, false, false}};
    Tournament(2, 4000);
    for (const Case& c : cases) {
        UI().CloseAll();
        Frame();
        login->type = c.login;
        GameLobby::Instance().mPrivateGameState = c.state;
        jiesuan_prix_view* board = Open(8000);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(Active(board->share_tr), c.share) << c.login;
        EXPECT_EQ(Active(board->levelParent_tr), c.leaveGroup) << c.login;
    }
    // The lobby outlives the test, so the private state is put back for the tests that follow.
    GameLobby::Instance().mPrivateGameState = ePrivateGameState::NoPrivate;
}

}  // namespace
}  // namespace poke
