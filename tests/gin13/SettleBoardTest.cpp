/*
 * Drives the points settlement board through the shared scene: a test sets up the fake host and
 * the table type, opens the board with a made-up deal, steps time with Run or Frame, then reads
 * back widget texts, node states and the host's records. The board and the test share one host
 * object, so what a countdown or a leave step did shows up in newGames, quits or sent. Loops that
 * open several boards close the old one and step a frame before each new opening.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/core/MsgMgr.h"
#include "engine/ui/RectTransform.h"
#include "tests/gin13/SettleScene.h"

namespace poke {
namespace {

using test::SettleScene;

struct SettleBoard : SettleScene {
    // Opening can be declined, so the board is read back from mIns(), which is null when none came
    // up. Callers check it before use.
    jiesuan_view* OpenPoints(SettleBoardBase::JieSuanData data) {
        jiesuan_view::OpenView(std::move(data));
        return jiesuan_view::mIns();
    }
    // Win state 0 marks the winner and 1 a loser, so here the own player loses the 40 that ann
    // wins.
    static game::Over TwoSeats() { return Over({Settle("self", 1, 0, -40), Settle("ann", 0, 0, 40)}); }
    bool PoolResultShown() const { return poolJiesuanResult_view::IsOpen; }
};

TEST_F(SettleBoard, TheCountdownShowsWholeSecondsAndItsEndLeavesAPointsTableToTheServer) {
    // The controller's record before any pool update is no pool update: the
    // server's next-round message moves a points table on, not the countdown.
    host->nextRound = 3;
    jiesuan_view* board = OpenPoints(Settlement(TwoSeats()));
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(Text(board->time_txt), "3") << "written in the frame it starts";
    // Readings are taken at 1.1 s and 3.1 s, just past the whole seconds, so the size of a frame
    // cannot tip the figure either way.
    Run(1.1);
    EXPECT_EQ(Text(board->time_txt), "2");
    Run(2.0);
    EXPECT_EQ(Text(board->time_txt), "0");
    Run(1.0);
    EXPECT_EQ(host->newGames, 0);
    EXPECT_EQ(jiesuan_view::mIns(), board) << "the board stays";
}

TEST_F(SettleBoard, ACountdownOfZeroReadsZeroAndStartsNothingOnAPointsTable) {
    host->nextRound = 0;
    jiesuan_view* board = OpenPoints(Settlement(TwoSeats()));
    ASSERT_NE(board, nullptr);
    Run(0.5);
    EXPECT_EQ(Text(board->time_txt), "0") << "not the template's figure";
    EXPECT_EQ(host->newGames, 0);
}

TEST_F(SettleBoard, WhatTheCountdownsEndDoes) {
    struct Case {
        const char* name;
        std::optional<int32_t> nextRound;
        bool hasPool, bigSettle, resultOpen, tutorial;
        int newGames;
        bool opensResult;
    };
    const Case cases[] = {
        {"no Begin: ten seconds", std::nullopt, true, false, false, false, 1, false},
        {"no pool record", 2, false, false, false, false, 0, false},
        {"pool game goes on", 2, true, false, false, false, 1, false},
        {"pool over", 2, true, true, false, false, 0, true},
        {"pool over, result already open", 2, true, true, true, false, 0, false},
        {"in a tutorial", 2, true, false, false, true, 0, false},
        {"nextRound zero", 0, true, false, false, false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UI().CloseAll();
        Frame();
        host->newGames = 0;
        host->nextRound = c.nextRound;
        host->tutorial = c.tutorial;
        // The fake host starts out holding an empty pool record, so a case without one has to drop
        // it explicitly.
        host->pool.reset();
        if (c.hasPool) {
            host->pool.emplace();
            host->pool->set_big_settle(c.bigSettle);
        }
        // Only the static flag is set; no result view is opened for it. The board must go by the
        // flag, as the case with the result already open expects.
        poolJiesuanResult_view::IsOpen = c.resultOpen;
        Table(Play_Pool);
        jiesuan_view* board = OpenPoints(Settlement(TwoSeats()));
        ASSERT_NE(board, nullptr);
        // With no Begin the expected length is 10: the run stops at 9.5 s with no new game, then
        // goes on to 10.5 s, where one is due. A length of 0 skips the first run, which would
        // otherwise get a negative time.
        const double length = c.nextRound ? *c.nextRound : 10.0;
        if (length > 0.5) {
            Run(length - 0.5);
            EXPECT_EQ(host->newGames, 0) << "not over yet";
        }
        Run(1.0);
        EXPECT_EQ(host->newGames, c.newGames);
        // A cached view may exist without being on screen, so the pointer alone proves nothing and
        // IsPresent decides.
        auto* result = dynamic_cast<poolJiesuanResult_view*>(UI().CachedView(poolJiesuanResult_view::kName));
        EXPECT_EQ(result != nullptr && UIBase::IsPresent(result), c.opensResult);
        if (c.bigSettle && !c.opensResult) {
            EXPECT_FALSE(poolJiesuanResult_view::IsOpen) << "the flag is cleared";
        }
    }
}

TEST_F(SettleBoard, APoolTableWithOneSeatLeftOpensNoBoardWhileAPointsTableDoes) {
    host->seatsAtTable = 1;
    Table(Play_PoolGem);
    EXPECT_EQ(OpenPoints(Settlement(TwoSeats())), nullptr);
    // The same single seat and the same deal now open a board, which pins the refusal above on the
    // pool table type.
    Table(Play_13);
    EXPECT_NE(OpenPoints(Settlement(TwoSeats())), nullptr);
}

TEST_F(SettleBoard, HistoryModeShowsThePlainTitleAndLeavingClosesTheBoardThenQuits) {
    jiesuan_view* board = OpenPoints(History(TwoSeats()));
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(engine::RectTransform::Of(board->title1_tr)->localScale.x, 0.f);
    EXPECT_EQ(Text(board->title2_txt), "eng:CAL_SCO_01({0})");
    const std::string before = Text(board->time_txt);
    ASSERT_TRUE(WaitRows(board));
    // Twelve seconds outlast both the host's default of 8 and the fallback of 10, so a countdown
    // running by mistake would have changed the text or started a game.
    Run(12.0);
    EXPECT_EQ(Text(board->time_txt), before) << "no countdown";
    EXPECT_EQ(host->newGames, 0);
    Click(board->levelBtn_tr);
    Frame();
    EXPECT_EQ(jiesuan_view::mIns(), nullptr) << "closed first";
    EXPECT_EQ(host->sent, (std::vector<eMsgId>{eMsgId::CMD_C2S_GAME_QUIT}));
    EXPECT_EQ(host->quits, 1);
}

TEST_F(SettleBoard, TheBackStepQuitsAPointsTableAndLeavesAPoolBoardOpen) {
    struct Case {
        PlayMethodType table;
        int quits;
    };
    for (const Case& c : {Case{Play_13, 1}, Case{Play_13Gem, 1}, Case{Play_Pool, 0}, Case{Play_PoolGem, 0}}) {
        SCOPED_TRACE(c.table);
        UI().CloseAll();
        Frame();
        host->quits = 0;
        host->sent.clear();
        Table(c.table);
        jiesuan_view* board = OpenPoints(Settlement(TwoSeats()));
        ASSERT_NE(board, nullptr);
        board->BackBefore();
        EXPECT_EQ(host->quits, c.quits);
        // One message goes out for each quit, so on a pool table both counts stay at 0.
        EXPECT_EQ(host->sent.size(), static_cast<size_t>(c.quits));
        EXPECT_NE(jiesuan_view::mIns(), nullptr);
    }
}

TEST_F(SettleBoard, TheBackKeyChainQuitsAndConsumesEveryMessage) {
    jiesuan_view* board = OpenPoints(Settlement(TwoSeats()));
    ASSERT_NE(board, nullptr);
    // A message the board has no use for is still reported as handled, but must not quit.
    EXPECT_TRUE(board->HandleMsg(0, eMsg::eRefreshHeadInfo, {}));
    EXPECT_EQ(host->quits, 0);
    EXPECT_TRUE(board->HandleMsg(0, eMsg::eAndroidBack, {}));
    EXPECT_EQ(host->quits, 1);
    EXPECT_EQ(host->sent, (std::vector<eMsgId>{eMsgId::CMD_C2S_GAME_QUIT}));
}

TEST_F(SettleBoard, AWatcherSeesTheLoseBackgroundButNeitherBanner) {
    host->watcher = true;
    jiesuan_view* board = OpenPoints(Settlement(TwoSeats()));
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(Active(board->lostback_tr));
    EXPECT_FALSE(Active(board->winback_tr));
    EXPECT_FALSE(Active(board->winout_tr));
    EXPECT_FALSE(Active(board->lostout_tr));
}

TEST_F(SettleBoard, PrivateAndPoolTablesHaveNoLeaveButton) {
    struct Case {
        PlayMethodType table;
        ePrivateGameState state;
        bool leave;
    };
    const Case cases[] = {{Play_13, ePrivateGameState::NoPrivate, true},
                          {Play_13, ePrivateGameState::PrivateGuest, false},
                          {Play_Pool, ePrivateGameState::NoPrivate, false}};
    for (const Case& c : cases) {
        UI().CloseAll();
        Frame();
        Table(c.table);
        GameLobby::Instance().mPrivateGameState = c.state;
        jiesuan_view* board = OpenPoints(Settlement(TwoSeats()));
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(Active(board->levelParent_tr), c.leave) << c.table;
    }
    // The lobby object outlives this test and the scene's own TearDown leaves this field alone, so
    // it is put back here.
    GameLobby::Instance().mPrivateGameState = ePrivateGameState::NoPrivate;
}

TEST_F(SettleBoard, ABoardOpenedWithoutDataShowsNoRows) {
    // Opening by name passes no settlement data, unlike OpenPoints.
    auto opened = UI().OpenView(jiesuan_view::kName);
    ASSERT_TRUE(opened);
    Run(0.5);
    auto* board = dynamic_cast<jiesuan_view*>(*opened);
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->mPlayers().empty());
    EXPECT_FALSE(board->RowsReady());
}

}  // namespace
}  // namespace poke
