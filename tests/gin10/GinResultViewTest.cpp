/*
 * Opens the gin result page in a scripted scene and checks what it shows, when it shows it and how
 * it closes. A test sets the record and flags on the host, opens one face with Result, steps time
 * with Frame or Run, and reads labels, sounds and host counters. The page is visible at once when
 * the opponent left or when host->posted says the board has handed over; otherwise it waits hidden
 * for eShowGinJiesuanResultView. Closing it clears the host's record, so the loops close the old
 * page and step a frame before setting up the next case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/core/role/LevelFormula.h"
#include "tests/gin10/GinSettleScene.h"

namespace poke {
namespace {

using test::GinSettleScene;

struct GinResultView : GinSettleScene {
    void SetUp() override {
        GinSettleScene::SetUp();
        MakeResult();
    }
    // The release forgets the record, so each case makes it again.
    void MakeResult() {
        // emplace drops the old record and starts from a default one, so a change made by an
        // earlier case, such as isWin = false, does not carry over.
        GinJiesuanResultData& r = host->result.emplace();
        r.game = 20000;
        r.jackpot = 5000;
        r.total_win = 25000;
        r.isWin = true;
        r.selfTotalPoint = 104;
        r.opTotalPoint = 37;
        r.opInfo.set_roleid("ann");
        r.opInfo.set_gold(1234567);
        r.opInfo.set_exp(5);
        r.opInfo.mutable_headinfo()->set_name("<b>Ann</b>");
    }
    // Counts since the last sounds.clear(), so a caller that wants the sounds of a single page
    // clears the list before opening it.
    int WinSounds() const {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), GinJiesuanResult_view::kWinSound));
    }
};

TEST_F(GinResultView, EachFaceShowsItsTextsMarksAndAmounts) {
    // won decides the marks, the sound and the amounts, winFace which of the two face nodes is
    // active, and atOnce whether the page is visible without the message. The win face leaves its
    // text columns empty because the loop skips those checks for it.
    struct Case {
        const char* name;
        eGinJiesuanResultType face;
        bool won;
        bool winFace;
        bool atOnce;
        const char* title;
        const char* description;
        const char* game;
        const char* jackpot;
        const char* total;
    };
    const Case cases[] = {
        {"won", eGinJiesuanResultType::NormalWin, true, true, false, "", "", "", "", ""},
        {"lost", eGinJiesuanResultType::NormalLose, false, false, false, "eng:JS_UI_11", "eng:JS_UI_13", "0", "0", "0"},
        {"opponent left", eGinJiesuanResultType::OpExistWin, true, false, true, "eng:JS_UI_10", "eng:JS_UI_12",
         "20,000", "5,000", "25,000"},
        // A quit result for the side that did not win: the special face, zeros, waiting.
        {"quit and lost", eGinJiesuanResultType::End, false, false, false, "eng:JS_UI_10", "eng:JS_UI_12", "0", "0",
         "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The order matters: the old page's release would wipe a record made too early, so
        // MakeResult comes after the close and the frame.
        UI().CloseAll();
        Frame();
        sounds.clear();
        MakeResult();
        // The record keeps 20000, 5000 and 25000 in the lost cases too, so the zeros expected
        // there come from the page's handling of a loss and not from the data.
        host->result->isWin = c.won;
        GinJiesuanResult_view* view = Result(c.face);
        ASSERT_NE(view, nullptr);
        // The static type is an input slot: opening the page copies it to mCurJiesuanType and puts
        // End back, so one opening cannot hand its face to the next.
        EXPECT_EQ(GinJiesuanResult_view::mJiesuanType, eGinJiesuanResultType::End) << "read once";
        EXPECT_EQ(view->mCurJiesuanType(), c.face);
        EXPECT_EQ(Active(view->normalWinNode_tr), c.winFace);
        EXPECT_EQ(Active(view->normalLostAndSpWinNode_tr), !c.winFace);
        EXPECT_EQ(view->gameObject()->activeSelf(), c.atOnce);
        // The win sound belongs to showing the page, not to creating it, so it is counted both
        // before and after the message.
        if (!c.atOnce) {
            EXPECT_EQ(WinSounds(), 0);
            MsgMgr::Instance().SendMsg(0, eMsg::eShowGinJiesuanResultView);
            EXPECT_TRUE(view->gameObject()->activeSelf());
        }
        EXPECT_EQ(WinSounds(), c.won ? 1 : 0);
        if (c.winFace) continue;
        EXPECT_EQ(Text(view->titleLabel_txt), c.title);
        EXPECT_EQ(Text(view->contentDesLabel_txt), c.description);
        EXPECT_EQ(Active(view->selfSignWinnerIcon_tr), c.won);
        EXPECT_EQ(Active(view->opSignWinnerIcon_tr), !c.won);
        EXPECT_EQ(Text(view->gameLabel_txt), c.game);
        EXPECT_EQ(Text(view->jackpotLabel_txt), c.jackpot);
        EXPECT_EQ(Text(view->totalwinLabel_txt), c.total);
        EXPECT_EQ(Text(view->selfChipLabel_txt), "104");
        EXPECT_EQ(Text(view->opChipLabel_txt), "37");
        EXPECT_EQ(Text(view->selfCoinLabel_txt), "50,000");
        EXPECT_EQ(Text(view->opCoinLabel_txt), "1.2M");
        // Computed from 100 experience points instead of written out, so the check follows a
        // change of the level formula. The opponent's 5 points are expected to give level 1.
        EXPECT_EQ(Text(view->selfLv_txt), std::to_string(LevelFormula::Instance().TranslateExp2Lv(100)));
        EXPECT_EQ(Text(view->opLv_txt), "1");
    }
}

TEST_F(GinResultView, TheOpponentsNameShowsAsPlainText) {
    GinJiesuanResult_view* view = Result(eGinJiesuanResultType::OpExistWin);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->opNameLabel_txt, nullptr);
    EXPECT_FALSE(view->opNameLabel_txt->supportRichText());
    EXPECT_NE(Text(view->opNameLabel_txt).find("<b>"), std::string::npos) << "the markup stays visible text";
}

TEST_F(GinResultView, TheLeaveCountdownLeavesWithQuitFalseExceptInATutorial) {
    struct Case {
        const char* name;
        int seconds;
        bool tutorial;
        const char* atOnce;
        double leavesAfter;  // < 0: never
    };
    // The label starts one below the table value: 10 shows 9, and 1 shows 0 and leaves at the
    // first tick. A value of -1 behaves like 1 and does not put a negative number on the label.
    const Case cases[] = {
        {"ten", 10, false, "9", 9.0},
        {"one", 1, false, "0", 0.0},
        {"unset", -1, false, "0", 0.0},
        {"tutorial", 10, true, "9", -1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UI().CloseAll();
        Frame();
        host->quits.clear();
        host->tutorial = c.tutorial;
        tables->single->values[GinJiesuanResult_view::kSettleTimeKey] = c.seconds;
        GinJiesuanResult_view* view = Result(eGinJiesuanResultType::OpExistWin);
        ASSERT_NE(view, nullptr);
        engine::Handle<engine::Text> label(view->SurplusLabel());
        EXPECT_EQ(Text(label.Get()), c.atOnce);
        const std::vector<bool> left = c.leavesAfter < 0 ? std::vector<bool>{} : std::vector<bool>{false};
        if (c.leavesAfter == 0.0) {
            EXPECT_EQ(host->quits, left) << "at the first tick";
            continue;
        }
        // These waits fit a countdown of 10 and no other. The label drops by one a second from 9,
        // so at 8.95 s it still reads 1, and at 9.15 s it has passed 0 and the quit has been sent.
        // A case with another length needs its own waits.
        Run(8.95);
        EXPECT_EQ(Text(label.Get()), "1");
        EXPECT_TRUE(host->quits.empty());
        Run(0.2);
        EXPECT_EQ(host->quits, left);
        if (c.tutorial) {
            EXPECT_EQ(Text(label.Get()), "0") << "and stays";
        }
        Run(3.0);
        EXPECT_EQ(host->quits, left);
    }
}

TEST_F(GinResultView, TheWonFaceRollsFromTheEarlierGoldToTheWin) {
    for (const bool tutorial : {false, true}) {
        SCOPED_TRACE(tutorial ? "tutorial" : "game");
        UI().CloseAll();
        Frame();
        host->tutorial = tutorial;
        host->posted = true;  // the board has handed over already
        GinJiesuanResult_view* view = Result(eGinJiesuanResultType::NormalWin);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->gameObject()->activeSelf());
        EXPECT_EQ(Text(view->SurplusLabel()), "9");
        EXPECT_EQ(view->SurplusLabel()->gameObject()->parent(), view->btnLeaveNormalWin_tr);
        NumberShowAni* roll = NumberShowAni::Get(view->normalWinCoins_txt->gameObject());
        // The roll starts at 42000 in a game and at 50000 in a tutorial. After 0.6 s it has ended,
        // at the record's total_win of 25000 in a game and at 10,000 in a tutorial.
        EXPECT_EQ(roll->GetFromNum(), Decimal::FromInt(tutorial ? 50000 : 42000));
        Run(0.6);
        EXPECT_EQ(Text(view->normalWinCoins_txt), tutorial ? "10,000" : "25,000");
    }
}

TEST_F(GinResultView, NewGameAsksTheTableAgainAndLeaveQuits) {
    struct Case {
        const char* name;
        eGinJiesuanResultType face;
        bool newGame;
    };
    const Case cases[] = {{"back", eGinJiesuanResultType::NormalWin, true},
                          {"new game", eGinJiesuanResultType::OpExistWin, true},
                          {"leave won", eGinJiesuanResultType::NormalWin, false},
                          {"leave", eGinJiesuanResultType::OpExistWin, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UI().CloseAll();
        Frame();
        host->newGames = host->trusteeshipOffs = host->resultForgets = 0;
        host->sent.clear();
        host->quits.clear();
        host->posted = true;
        host->result.emplace().isWin = true;
        GinJiesuanResult_view* view = Result(c.face);
        ASSERT_NE(view, nullptr);
        // The click closes the page, so view must not be used after the run below; the handle can
        // still be asked whether the page exists.
        engine::Handle<UIBase> held(view);
        const bool won = c.face == eGinJiesuanResultType::NormalWin;
        Click(c.newGame ? (won ? view->btnBackNormalWin_tr : view->btnNewGame_tr)
                        : (won ? view->btnLeaveNormalWin_tr : view->btnLeave_tr));
        if (c.newGame) {
            EXPECT_EQ(host->newGames, 1);
            EXPECT_EQ(host->sent, std::vector<eMsgId>{eMsgId::CMD_C2S_GAME_GIN_ROLE_READY});
            EXPECT_EQ(host->trusteeshipOffs, 1);
            EXPECT_TRUE(host->quits.empty());
        } else {
            EXPECT_EQ(host->quits, std::vector<bool>{false});
            EXPECT_EQ(host->newGames, 0);
        }
        Run(1.0);
        EXPECT_FALSE(UIBase::IsPresent(held.Get())) << "the page closes";
        EXPECT_FALSE(host->result.has_value()) << "the release forgets the records";
        EXPECT_EQ(host->resultForgets, 1);
        Run(10.0);
        // After a leave the list already holds one quit. The countdown starts at 9, so if it were
        // still running it would add a second quit within these 10 s.
        EXPECT_LE(host->quits.size(), 1u) << "the countdown went with the view";
    }
}

TEST_F(GinResultView, TheHandOverShowsTheResultInEitherOrder) {
    // The game over first: the view waits hidden for the board.
    GinJiesuanResult_view* view = Result(eGinJiesuanResultType::NormalLose);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->gameObject()->activeSelf());
    ginJiesuanData last = Round("4H 5H 6H", "", "", "KD");
    last.isGameOver = true;
    last.isOwnWin = false;
    last.ownTotalPoint = 40;
    last.opTotalPoint = 104;
    ASSERT_NE(Board(last), nullptr);
    // Four cards at 0.225 s and 1.6 s of chips put the hand-over at about 2.5 s, well inside the 6
    // s. Both totals are above zero, so no jackpot comes in between.
    Run(6.0);
    EXPECT_TRUE(view->gameObject()->activeSelf());

    // The board first: the result opened after the hand-over shows at once.
    UI().CloseAll();
    Frame();
    host->newGames = 0;
    // Still true from the first hand-over. Left so, the page would show at once even if the second
    // board had not set it.
    host->posted = false;
    ASSERT_NE(Board(last), nullptr);
    Run(6.0);
    // The bus keeps its count over both halves of the test, so the second board's message makes it
    // 2.
    ASSERT_EQ(bus->Count(eMsg::eShowGinJiesuanResultView), 2);
    view = Result(eGinJiesuanResultType::NormalLose);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->gameObject()->activeSelf());
    EXPECT_EQ(Text(view->SurplusLabel()), "9") << "and its countdown runs";

    // A new game forgets the hand-over: the next game's result waits again.
    host->EnterNewGame();
    UI().CloseAll();
    Frame();
    view = Result(eGinJiesuanResultType::NormalLose);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->gameObject()->activeSelf());
}

TEST_F(GinResultView, APendingRankChangeOpensItsViewASecondAfterShowing) {
    host->rankPending = true;
    ASSERT_NE(Result(eGinJiesuanResultType::OpExistWin), nullptr);
    // 0.9 s is just short of the one-second delay, and the 1.1 s reached below is just past it.
    Run(0.9);
    EXPECT_EQ(test::RecordingView::shows, 0);
    Run(0.2);
    EXPECT_EQ(test::RecordingView::shows, 1);
}

}  // namespace
}  // namespace poke
