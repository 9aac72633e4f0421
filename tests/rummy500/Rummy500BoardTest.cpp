/*
 * Each test writes settlement rows into data->mSettleData, opens the board, steps simulated time
 * and checks labels, positions, sounds and active nodes. Rows, tutorial flag, game mode and table
 * values must be in place before Open, since the board builds its rows and first texts on opening.
 * The fixture's helpers add rows, open the view and step frames to the jackpot, while
 * data->mSettleView tracks the open board. Tests that loop over cases close all views, step a
 * frame and clear the rows first, so that no case inherits the last one's board.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/rummy500/RummyTowJiesuanResult_view.h"
#include "client/rummy500/ry500jiesuan_view.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Canvas.h"
#include "tests/rummy500/Rummy500BoardFixture.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::BoardScene;
using test::Cards;

struct Rummy500Board : BoardScene {
    // One settlement row; cards in card notation ("4H 5H 6H").
    game::PersianRummySettleItem& AddRow(const std::string& role, eRY500Result result, const std::string& melded,
                                         const std::string& left, int32_t gold = 0) {
        // The row lives inside data->mSettleData, so a caller can still change it through the
        // returned reference before Open. The reference must not be used once the message is
        // cleared.
        game::PersianRummySettleItem& row = *data->mSettleData.add_items();
        row.set_role(role);
        row.set_name(role);
        row.set_resulttype(static_cast<int32_t>(result));
        for (int32_t v : Cards(melded)) row.add_wincards(v);
        for (int32_t v : Cards(left)) row.add_lostcards(v);
        // The fixed scores feed several expected texts: 35 and -10 give a round score of 25, and
        // the final score 1250 appears as "1,250" or "1250" depending on the label.
        row.set_winscore(35);
        row.set_lostscore(-10);
        row.set_finalscore(1250);
        row.set_winlostgold(gold);
        return row;
    }
    // Gives nullptr both when the view does not open and when it is of another class, so callers
    // assert on the result before using it.
    ry500jiesuan_view* Open() {
        auto opened = UI().OpenView(ry500jiesuan_view::kName);
        return opened ? dynamic_cast<ry500jiesuan_view*>(*opened) : nullptr;
    }
    bool BoardOpen() { return Showing<ry500jiesuan_view>() != nullptr; }
    // Every card has risen and every score badge has grown.
    static constexpr double kCardsShown = 3.0;
    // Steps frames until the jackpot starts (at most 5 s); false when it never does.
    bool RunUntilJackpot(ry500jiesuan_view* view) {
        // The check comes before the frame, so no time passes once the jackpot has started and a
        // test can still read the label at its starting value.
        for (double t = 0; t < 5.0; t += 1.0 / 30) {
            if (view->JackpotStarted()) return true;
            Frame();
        }
        // The frame stepped last in the loop is checked here, or a start in that frame would be
        // missed.
        return view->JackpotStarted();
    }
};

// The label drops by one a second from the table value less one: 10 shows 9 at once and 9 - 9 = 0
// after nine seconds, 5 shows 4 and then 4 - 9 = -5. In a tutorial the count runs the same but the
// board stays open.
TEST_F(Rummy500Board, TheCountdownShowsTheLuaValueLessOneAndClosesAfterTenSeconds) {
    struct Case {
        int lua;
        bool tutorial;
        const char* atOnce;
        const char* afterNine;
        bool closedAtTen;
    };
    const Case cases[] = {
        {10, false, "9", "0", true},
        // Ten loops whatever the value: the label runs below zero.
        {5, false, "4", "-5", true},
        {10, true, "9", "0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lua) + (c.tutorial ? " in a tutorial" : ""));
        // Without this reset AddRow would append to the previous case's rows and the new board
        // would show them too.
        UI().CloseAll();
        Frame();
        data->mSettleData.Clear();
        AddRow(test::kSelf, eRY500Result::eDraw, "4H 5H 6H", "");
        // Set before Open because the label is checked before any frame has run.
        tables->single->values["RUMMY_500_JIESUAN_TIME"] = c.lua;
        tutorial = c.tutorial;
        ry500jiesuan_view* view = Open();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(data->mSettleView, view);
        EXPECT_EQ(Text(view->surplusTimeValue_txt), c.atOnce);
        Run(9.0);
        EXPECT_EQ(Text(view->surplusTimeValue_txt), c.afterNine);
        EXPECT_TRUE(BoardOpen());
        // This makes 10.1 s in all, just past the tenth second, so that frame rounding cannot
        // leave the close one frame short.
        Run(1.1);
        EXPECT_EQ(!BoardOpen(), c.closedAtTen);
        if (c.closedAtTen) {
            // The shared pointer has to be cleared with the board, or other code would reach a
            // closed view through it.
            EXPECT_EQ(data->mSettleView, nullptr) << "the closed board is forgotten";
        }
    }
}

// The step is the free width divided by the card count less two, capped at 50. With 12 and 6 cards
// that is 493 / 16 = 30.8125, with 14 in one group 549 / 12 = 45.75. Three cards would get 549 / 1
// and are capped, and two cards would divide by zero, so they take the cap directly.
TEST_F(Rummy500Board, TheCardStepFillsTheGroupAreaAndTwoCardsTakeTheWidestStep) {
    // The template's group area is 800 wide beside a 100-wide score node; a
    // card is half the 105-wide hand card.
    struct Case {
        const char* name;
        const char* melded;
        const char* left;
        float step;
    };
    const float card = 52.5f;
    const Case cases[] = {
        {"12 and 6", "AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH", "2C 5C 8C 2D 5D 8D",
         (800.f - 100.f - 40.f - 50.f - 12.f - 2 * card) / 16},
        {"1 and 1", "AH", "2C", 50.f},
        {"one group of 14", "", "AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH 2C", (800.f - 100.f - 40.f - 6.f - 2 * card) / 12},
        {"three", "AH 2H 3H", "", 50.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UI().CloseAll();
        Frame();
        data->mSettleData.Clear();
        AddRow(test::kSelf, eRY500Result::eWin, c.melded, c.left);
        ry500jiesuan_view* view = Open();
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->Rows().size(), 1u);
        ry500jiesuanItem* row = view->Rows()[0];
        EXPECT_FLOAT_EQ(row->mSpacing.step, c.step);
        const int w = static_cast<int>(Cards(c.melded).size());
        const int l = static_cast<int>(Cards(c.left).size());
        // Cards sit side by side one step apart, centred in their group.
        for (auto [group, count] : {std::pair{row->winNode, w}, std::pair{row->lostNode, l}}) {
            ASSERT_NE(group, nullptr);
            // A group without cards is hidden, and there is nothing in it to measure.
            EXPECT_EQ(Active(group->gameObject()), count > 0);
            if (count == 0) continue;
            engine::GameObject* mask = group->gameObject()->Find("mask");
            ASSERT_EQ(mask->childCount(), static_cast<size_t>(count));
            // Measured from the first card's left edge to the last card's right edge: three cards
            // at step 50 take 2 * 50 + 52.5 = 152.5, on a plate 158.5 wide.
            const float content = static_cast<float>(count - 1) * c.step + card;
            EXPECT_FLOAT_EQ(group->sizeDelta.x, content + 6.f) << "the group's plate";
            const auto* first = engine::RectTransform::Of(mask->GetChild(0));
            const auto* last = engine::RectTransform::Of(mask->GetChild(static_cast<size_t>(count - 1)));
            // Positions are card centres relative to the middle of the group, so for three cards
            // the first stands at 26.25 - 76.25 = -50.
            EXPECT_FLOAT_EQ(first->localPosition().x, card / 2 - content / 2);
            // Subtracting two float positions can lose the last digits, hence a tolerance here
            // instead of float equality.
            EXPECT_NEAR(last->localPosition().x - first->localPosition().x, (count - 1) * c.step, 1e-3);
            EXPECT_FLOAT_EQ(first->localPosition().y, -80.f) << "below its place before it rises";
            EXPECT_FLOAT_EQ(first->localScale.x, 0.5f);
        }
        // The unmelded group starts at the margin alone, or 50 after the melded plate.
        const float left = 20.f - 400.f;
        if (w > 0) {
            EXPECT_FLOAT_EQ(row->winNode->localPosition().x, left + row->winNode->sizeDelta.x / 2);
        }
        if (l > 0) {
            // With one card in each group the melded plate is 52.5 + 6 = 58.5 wide, so the hand's
            // plate starts at -380 + 58.5 + 50 = -271.5.
            const float start = w > 0 ? left + row->winNode->sizeDelta.x + 50.f : left;
            EXPECT_FLOAT_EQ(row->lostNode->localPosition().x, start + row->lostNode->sizeDelta.x / 2);
        }
        Run(kCardsShown);
        // Looks at whichever group is visible, since a case may have no melded cards.
        engine::GameObject* mask = (w > 0 ? row->winNode : row->lostNode)->gameObject()->Find("mask");
        EXPECT_FLOAT_EQ(engine::RectTransform::Of(mask->GetChild(0))->localPosition().y, 0.f) << "risen";
    }
}

// The own row decides the sound and the jackpot's direction, and the rows with a win result
// receive the coins. A loss starts at its full amount and runs down to 0, the reverse of a win.
TEST_F(Rummy500Board, AnOwnLossWithTwoOtherWinnersFliesCoinsToThoseRowsAndCountsDown) {
    AddRow(test::kSelf, eRY500Result::eLost, "4H 5H 6H", "KS 2D", -24000);
    AddRow("ann", eRY500Result::eWin, "7C 8C 9C TC", "", 12000);
    AddRow("bob", eRY500Result::eLost, "", "3S 4D", -3000);
    AddRow("cy", eRY500Result::eWin, "QD QS QC", "AC", 15000);
    ry500jiesuan_view* view = Open();
    ASSERT_NE(view, nullptr);
    // Rows are counted from 0 in the order they were added, so ann is 1 and cy is 3; bob lost too
    // and gets no coins.
    EXPECT_EQ(view->CoinFlyRows(), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(SoundCount(ry500jiesuan_view::kLostSound), 1);
    EXPECT_EQ(SoundCount(ry500jiesuan_view::kWinSound), 0);
    ASSERT_TRUE(RunUntilJackpot(view));
    EXPECT_TRUE(Active(view->mJackpotNode));
    EXPECT_EQ(Text(view->mJackpotValueLabel), "24,000") << "the loss shown before it counts down";
    // By 2.8 s after the start the count has ended, so the label must be exactly 0 and not some
    // value on the way.
    Run(0.7 + 2.1);
    EXPECT_EQ(SoundCount(ry500jiesuan_view::kJackpotLostSound), 1);
    EXPECT_EQ(Text(view->mJackpotValueLabel), "0");
    EXPECT_TRUE(Active(view->mLostImg));
    EXPECT_FALSE(Active(view->mWinImg));
    EXPECT_FALSE(Active(view->mJackpotGoldsEffect)) << "no gold shower for a loss";
}

// The times here are counted from the start of the jackpot: the sound and the gold are there by
// 0.8 s, the full amount by 2.9 s, and everything is hidden again by 4.4 s.
TEST_F(Rummy500Board, AnOwnWinShowersGoldAboveTheBoardAndCountsUp) {
    AddRow(test::kSelf, eRY500Result::eWin, "4H 5H 6H 7H", "", 36400);
    AddRow("ann", eRY500Result::eLost, "", "3S 4D", -36400);
    ry500jiesuan_view* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(SoundCount(ry500jiesuan_view::kWinSound), 1);
    ASSERT_TRUE(RunUntilJackpot(view));
    EXPECT_EQ(Text(view->mJackpotValueLabel), "0");
    Run(0.8);
    EXPECT_EQ(SoundCount(ry500jiesuan_view::kJackpotWinSound), 1);
    ASSERT_TRUE(Active(view->mJackpotGoldsEffect));
    // The gold has to be on the UI layer and sort 10 above the board's canvas, or it could be
    // drawn behind the board.
    EXPECT_EQ(engine::Layers::LayerOf(view->mJackpotGoldsEffect), engine::Layers::NameToLayer("UI"));
    // The argument true includes emitters on inactive children. The assertion after it guards the
    // access to emitters[0].
    const auto emitters = view->mJackpotGoldsEffect->GetComponentsInChildren<engine::ParticleSystem>(true);
    ASSERT_FALSE(emitters.empty());
    EXPECT_EQ(emitters[0]->sortingOrder, view->gameObject()->GetComponent<engine::Canvas>()->sortingOrder + 10);
    Run(2.1);
    EXPECT_EQ(Text(view->mJackpotValueLabel), "36,400");
    Run(1.5);
    EXPECT_FALSE(Active(view->mJackpotGoldsEffect));
    EXPECT_FALSE(Active(view->mJackpotNode)) << "the jackpot has gone";
}

// A watcher is a player with no row of their own in the settlement, which is why only the draw
// case adds one. A draw plays one result sound, and the sum of both counts accepts either.
TEST_F(Rummy500Board, AWatcherOrADrawGetsNoJackpotAndAWatcherNoResultSound) {
    struct Case {
        const char* name;
        bool watcher;
        int resultSounds;
    };
    for (const Case& c : {Case{"watcher", true, 0}, Case{"draw", false, 1}}) {
        SCOPED_TRACE(c.name);
        UI().CloseAll();
        Frame();
        // Sound counts add up over the whole test, so the previous case's sounds would otherwise
        // be counted again.
        sounds.clear();
        data->mSettleData.Clear();
        if (!c.watcher) AddRow(test::kSelf, eRY500Result::eDraw, "4H 5H 6H", "2C");
        AddRow("ann", eRY500Result::eWin, "7C 8C 9C", "", 500);
        AddRow("bob", eRY500Result::eLost, "", "3S", -500);
        ry500jiesuan_view* view = Open();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->IsWatcher(), c.watcher);
        EXPECT_EQ(SoundCount(ry500jiesuan_view::kWinSound) + SoundCount(ry500jiesuan_view::kLostSound), c.resultSounds);
        // Seven seconds is long enough for a jackpot to have started, yet short of the ten-second
        // close, so the view is still open when it is checked.
        Run(kCardsShown + 4.0);
        EXPECT_FALSE(view->JackpotStarted());
        EXPECT_FALSE(Active(view->mJackpotNode));
        EXPECT_EQ(SoundCount(ry500jiesuan_view::kJackpotWinSound) + SoundCount(ry500jiesuan_view::kJackpotLostSound), 0);
    }
}

// The template has four row nodes. The fifth row is logged and left out, and it must not be waited
// for, or the jackpot would never start because that row can never report its cards as shown.
TEST_F(Rummy500Board, FiveRowsFillTheFourNodesAndTheJackpotWaitsForThoseFour) {
    test::LogCapture log;
    AddRow(test::kSelf, eRY500Result::eWin, "4H 5H 6H", "", 900);
    for (const char* other : {"ann", "bob", "cy", "dee"}) AddRow(other, eRY500Result::eLost, "", "3S", -300);
    ry500jiesuan_view* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Rows().size(), 4u);
    for (engine::GameObject* node : view->mItemList) EXPECT_TRUE(Active(node));
    // The log counts rows from 1, so the row at index 4 is reported as row 5.
    EXPECT_EQ(log.Count("failed to show settlement row 5"), 1);
    Run(kCardsShown);
    EXPECT_TRUE(view->JackpotStarted());
}

// The jackpot waits for a report from each row. A row without cards has no animation that could
// end, so it has to report right away, while a row with only a hand reports after its badge has
// grown.
TEST_F(Rummy500Board, ARowWithoutCardsReportsShownAtOnceAndOneWithOnlyItsHandAfterItsBadge) {
    AddRow(test::kSelf, eRY500Result::eWin, "", "", 900);
    AddRow("ann", eRY500Result::eLost, "", "3S 4S", -900);
    ry500jiesuan_view* view = Open();
    ASSERT_NE(view, nullptr);
    ry500jiesuanItem* hand = view->Rows()[1];
    EXPECT_FALSE(Active(view->Rows()[0]->winNode->gameObject()));
    EXPECT_FALSE(Active(view->Rows()[0]->lostNode->gameObject()));
    engine::GameObject* badge = hand->lostNode->gameObject()->Find("totalSorce");
    EXPECT_FALSE(Active(badge)) << "the hand's badge waits for its cards";
    EXPECT_EQ(Text(badge, "score"), "-10");
    // Two cards rise by 0.375 s; the badge shows then and grows for 0.3 s.
    Run(0.5);
    EXPECT_TRUE(Active(badge));
    EXPECT_FALSE(view->JackpotStarted());
    // At 0.9 s the badge, done at 0.375 + 0.3 = 0.675 s, has finished and the jackpot may start;
    // at 0.5 s it was still growing.
    Run(0.4);
    EXPECT_TRUE(view->JackpotStarted()) << "the empty row did not hold the jackpot back";
}

// Checks how one row's numbers are formatted per label, that a player's name cannot style itself,
// and that a result the board has no badge for leaves the badge hidden.
TEST_F(Rummy500Board, RowsShowTheirTotalsBadgesAndNamesAsTyped) {
    test::LogCapture log;
    AddRow(test::kSelf, eRY500Result::eWin, "4H 5H 6H", "2C", 1500000);
    game::PersianRummySettleItem& other = AddRow("ann", eRY500Result::eLost, "", "3S", -2500);
    other.set_name("<color=red>Ann</color>");
    other.set_isescape(true);
    AddRow("bob", eRY500Result::eDrop, "", "4S", 0);
    ry500jiesuan_view* view = Open();
    ASSERT_NE(view, nullptr);
    engine::GameObject* own = view->mItemList[0];
    // The round's score is the win score plus the negative lost score: 35 + (-10) = 25.
    EXPECT_EQ(Text(own, "jiesuanInfoNode/singleScore/Image/label"), "25");
    EXPECT_EQ(Text(own, "jiesuanInfoNode/wholeScore/label"), "1,250");
    // The row shortens 1,500,000 to "1.5M", whereas the jackpot label writes amounts out with
    // separators.
    EXPECT_EQ(Text(own, "jiesuanInfoNode/winGold/label"), "1.5M");
    EXPECT_EQ(Text(own, "jiesuanInfoNode/allScore/label"), "1250");
    // The caption follows the result: the winner's row and the loser's row use different text
    // keys.
    EXPECT_EQ(Text(own, "jiesuanInfoNode/winGold"), "eng:JS_UI_04");
    EXPECT_EQ(Text(view->mItemList[1], "jiesuanInfoNode/winGold"), "eng:JS_UI_05");
    EXPECT_TRUE(Active(own, "head/result"));
    ry500jiesuanItem* ann = view->Rows()[1];
    ASSERT_NE(ann->playerName, nullptr);
    // With rich text off the tags are shown as plain characters; otherwise a name could colour or
    // resize its own label.
    EXPECT_FALSE(ann->playerName->supportRichText());
    EXPECT_EQ(ann->playerName->text(), "<color=red>Ann</color>");
    // An unknown result sets no sprite and says so; its badge stays hidden.
    EXPECT_EQ(log.Count("data is error !!!"), 1);
    EXPECT_FALSE(Active(view->mItemList[2], "head/result"));
}

// In the match mode the board shows only the total score, skips the jackpot and has no close
// button, so the countdown is what leads on to the match result.
TEST_F(Rummy500Board, AfterTheMatchTheBoardHasNoCloseAndHandsOverToTheMatchResult) {
    GameLobby::Instance().mCurChooseGameType = Play_Rummy500Tow;
    data->mRummy500TowData.mIsBigSettle = true;
    game::Rummy500BigSettleItem won;
    won.set_winroleid(test::kSelf);
    won.set_winlostgold(4000);
    data->mRummy500TowData.BigSettleData = std::vector<game::Rummy500BigSettleItem>{won};
    // The flag is static and outlives the views, so it is cleared before the run and again at the
    // end, or later tests would find the match result marked as open.
    RummyTowJiesuanResult_view::isOpen = false;
    AddRow(test::kSelf, eRY500Result::eWin, "4H 5H 6H", "", 4000);
    AddRow("ann", eRY500Result::eLost, "", "3S", -4000);
    ry500jiesuan_view* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(Active(view->btnClose_tr));
    for (engine::GameObject* row : {view->mItemList[0], view->mItemList[1]}) {
        EXPECT_FALSE(Active(row, "head/result")) << "no badges in the match";
        EXPECT_FALSE(Active(row, "jiesuanInfoNode/wholeScore"));
        EXPECT_FALSE(Active(row, "jiesuanInfoNode/winGold"));
        EXPECT_TRUE(Active(row, "jiesuanInfoNode/allScore"));
    }
    Run(kCardsShown + 1.0);
    EXPECT_FALSE(view->JackpotStarted()) << "no jackpot in the match";
    // Brings the total to 11 s, past the ten-second close that opens the match result.
    Run(7.0);
    EXPECT_FALSE(BoardOpen());
    EXPECT_NE(Showing<RummyTowJiesuanResult_view>(), nullptr);
    EXPECT_EQ(SoundCount(ry500jiesuan_view::kCloseSound), 1);
    // The match result's own flag stands, so no second opener opens it again.
    EXPECT_TRUE(RummyTowJiesuanResult_view::isOpen);
    RummyTowJiesuanResult_view::isOpen = false;
}

TEST_F(Rummy500Board, TheCloseButtonClosesOnceAndTheCountdownThenDoesNothing) {
    AddRow(test::kSelf, eRY500Result::eDraw, "4H 5H 6H", "");
    ry500jiesuan_view* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Active(view->btnClose_tr));
    Click(view->btnClose_tr);
    Frame();
    EXPECT_FALSE(BoardOpen());
    EXPECT_EQ(data->mSettleView, nullptr);
    // Runs past the moment the countdown would have closed the board. A second close would show up
    // as a second close sound.
    Run(11.0);
    EXPECT_EQ(SoundCount(ry500jiesuan_view::kCloseSound), 1);
    EXPECT_EQ(Showing<RummyTowJiesuanResult_view>(), nullptr) << "no match has ended";
}

}  // namespace
}  // namespace poke
