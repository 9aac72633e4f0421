// The heads: who sits at which head, what a head shows, the turn ring with
// its warning, and the result marks with the defeat mark's timed hide.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "client/content/assets/IHeadImage.h"
#include "client/core/MsgMgr.h"
#include "client/teenpatti/TeenPattiHeadFresh.h"
#include "client/teenpatti/TeenPattiHeadUi.h"
#include "client/teenpatti/TeenPattiThanCardFresh.h"
#include "client/ui/NumberShowAni.h"
#include "engine/ui/RectTransform.h"
#include "tests/teenpatti/TeenPattiFreshFixture.h"

namespace poke {
namespace {

using test::Player;

class TeenPattiHeadsTest : public test::TeenPattiFreshScene {
protected:
    void FreshAll(TeenPattiHeadFresh& fresh) {
        TeenPattiHeadCal().Calc();
        for (const auto& head : data->mHeadUis) fresh.fresh(head.get());
    }
    NumberShowAni* Money(int32_t seat) { return NumberShowAni::Get(Head(seat).mCoinNum->gameObject()); }
};

TEST_F(TeenPattiHeadsTest, SeatsCountOnFromTheOwnServerSeat) {
    // Own server seat 3: seat 3 is head 0, then 4, 0, 1, 2.
    data->mPlayers.RebuildWarpPlayer(
        {Player("s0", 0), Player("s1", 1), Player(test::kSelf, 3), Player("s4", 4)});
    TeenPattiHeadCal().Calc();
    EXPECT_EQ(data->mSelfPlayerPos, 0);
    const std::map<int32_t, std::string> expected = {{0, test::kSelf}, {1, "s4"}, {2, "s0"}, {3, "s1"}, {4, ""}};
    EXPECT_EQ(data->mUiId2HeadId, expected);

    // Without the own record the mapping stays as it was.
    data->mPlayers.RebuildWarpPlayer({Player("s0", 0)});
    TeenPattiHeadCal().Calc();
    EXPECT_EQ(data->mUiId2HeadId, expected);
}

TEST_F(TeenPattiHeadsTest, HeadsAreNamedBySeatAndFindTheirParts) {
    MakeHeads();
    for (int32_t seat = 0; seat < kTeenPattiSeats; ++seat) {
        EXPECT_EQ(Head(seat).UiOb()->name(), std::to_string(seat));
        EXPECT_EQ(Head(seat).UiId(), seat);
        EXPECT_TRUE(Head(seat).mHeadImg && Head(seat).mTimeImg && Head(seat).mBarImg && Head(seat).mCoinNum &&
                    Head(seat).mWatcher && Head(seat).mWin && Head(seat).mDark && Head(seat).mCoinRoot);
    }
    // A head object missing its parts leaves them empty, no crash.
    TeenPattiHeadUi bare(world.CreateObject("bare"), 3);
    EXPECT_FALSE(bare.mHeadImg);
    EXPECT_EQ(bare.UiOb()->name(), "3");
}

TEST_F(TeenPattiHeadsTest, AHeadShowsItsPlayerAndAnEmptySeatShowsNothing) {
    MakeHeads();
    auto watcher = Player("w", 2, 50, true);
    SeatAll({Player(test::kSelf, 0, 1000), Player("a", 1, 300), watcher});
    data->mPlayers.SetPackCardState("a");
    TeenPattiHeadFresh fresh;

    // Before the first begin message no dealer mark is touched.
    auto* bar0 = engine::RectTransform::Of(Head(0).mBarImg->gameObject());
    bar0->localScale = {0.5f, 0.5f, 0.5f};
    FreshAll(fresh);
    EXPECT_FLOAT_EQ(bar0->localScale.x, 0.5f);

    data->mGameBeginData.set_banker_id("a");
    FreshAll(fresh);
    EXPECT_FLOAT_EQ(bar0->localScale.x, 0.f);
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(Head(1).mBarImg->gameObject())->localScale.x, 1.f);

    EXPECT_TRUE(HeadShown(0, "coinRoot"));
    EXPECT_FALSE(HeadShown(0, "dark"));
    EXPECT_TRUE(HeadShown(1, "dark"));
    EXPECT_FALSE(HeadShown(1, "watcher"));
    EXPECT_TRUE(HeadShown(2, "watcher"));
    // The picture goes through the head-image service's part on the image.
    EXPECT_NE(Head(1).mHeadImg->gameObject()->GetComponent<IHeadImage>(), nullptr);

    // Seats 3 and 4 are empty: no money and no marks.
    for (int32_t seat : {3, 4}) {
        SCOPED_TRACE(seat);
        EXPECT_FALSE(HeadShown(seat, "coinRoot"));
        EXPECT_FALSE(HeadShown(seat, "watcher"));
        EXPECT_FALSE(HeadShown(seat, "state"));
        EXPECT_FALSE(HeadShown(seat, "dark"));
    }

    // The win mark's effects draw above the view's canvas (40).
    engine::GameObject* win = Head(0).mWin.Get();
    EXPECT_EQ(win->Find("effect")->GetComponent<engine::Canvas>()->sortingOrder, 41);
    EXPECT_EQ(win->Find("effect/inner")->GetComponent<engine::Canvas>()->sortingOrder, 41);
    EXPECT_TRUE(win->Find("effect")->GetComponent<engine::Canvas>()->overrideSorting);
}

TEST_F(TeenPattiHeadsTest, MoneyIsShownAtOnceTheFirstTimeAndRolledAfter) {
    MakeHeads();
    SeatAll({Player(test::kSelf, 0, 1000)});
    TeenPattiHeadFresh fresh;
    FreshAll(fresh);
    EXPECT_EQ(Money(0)->GetFromNum(), Decimal::FromInt(1000));
    EXPECT_EQ(Money(0)->CopyText(), nullptr) << "the first show of the round does not float a difference";

    data->mPlayers.RebuildWarpPlayer({Player(test::kSelf, 0, 800)});
    FreshAll(fresh);
    EXPECT_EQ(Money(0)->GetToNum(), Decimal::FromInt(800));
    ASSERT_NE(Money(0)->CopyText(), nullptr);
    EXPECT_EQ(Money(0)->CopyText()->text(), "-200");
}

TEST_F(TeenPattiHeadsTest, GemMoneyIsShownInThousandths) {
    TearDown();
    Build(true);
    MakeHeads();
    auto own = Player(test::kSelf, 0);
    own.mutable_info()->set_gem(12345);
    SeatAll({own});
    TeenPattiHeadFresh fresh;
    FreshAll(fresh);
    EXPECT_EQ(Money(0)->GetFromNum(), Decimal::FromThousandths(12345));
}

// The ring runs down in 0.1 s ticks and turns red (with the own warning)
// at the first tick whose whole seconds fall within a fifth of the time.
TEST_F(TeenPattiHeadsTest, TheRingTurnsRedAndWarnsOnceOnTheOwnTurnOnly) {
    struct Case {
        int32_t seconds;
        bool own;
        float redAt;  // remaining seconds at the first red tick
        int warns;
    };
    const Case cases[] = {{15, true, 3.9f, 1}, {10, true, 2.9f, 1}, {10, false, 2.9f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + (c.own ? " own" : " other"));
        MakeHeads();
        SeatAll({Player(test::kSelf, 0), Player("a", 1)});
        data->mTurn.mTurnTime = c.seconds;
        data->mTurn.mIsMyTurn = c.own;
        test::FreshBus bus({eMsg::eTurnTimeWarn});
        TeenPattiHeadTimeFresh timer;
        timer.fresh(&Head(c.own ? 0 : 1));
        engine::Image* ring = Head(c.own ? 0 : 1).mTimeImg.Get();
        float lastGreenFill = -1.f, firstRedFill = -1.f;
        for (int frame = 0; frame < c.seconds * 10 + 20 && firstRedFill < 0; ++frame) {
            Frames(0.1, 0.1);
            if (ring->color().r > 0.5f)
                firstRedFill = ring->fillAmount();
            else
                lastGreenFill = ring->fillAmount();
            if (firstRedFill < 0) {
                EXPECT_EQ(bus.Count(eMsg::eTurnTimeWarn), 0);
            }
        }
        EXPECT_NEAR(firstRedFill * static_cast<float>(c.seconds), c.redAt, 1e-3);
        EXPECT_NEAR(lastGreenFill * static_cast<float>(c.seconds), c.redAt + 0.1f, 1e-3);
        Frames(3.0, 0.1);
        EXPECT_EQ(bus.Count(eMsg::eTurnTimeWarn), c.warns);
        // The ring keeps its lowest fill until the timer is stopped.
        Frames(10.0, 0.1);
        EXPECT_FLOAT_EQ(ring->fillAmount(), 0.f);
        // No head: the end of the hand stops it and empties the ring.
        timer.fresh(&Head(0));
        timer.fresh(nullptr);
        EXPECT_FLOAT_EQ(Head(0).mTimeImg->fillAmount(), 0.f);
        Frames(1.0, 0.1);
        EXPECT_FLOAT_EQ(Head(0).mTimeImg->fillAmount(), 0.f);
        data->mHeadUis.clear();
    }
}

TEST_F(TeenPattiHeadsTest, ANewTimerStopsThePreviousOne) {
    MakeHeads();
    SeatAll({Player(test::kSelf, 0), Player("a", 1)});
    data->mTurn.mTurnTime = 10;
    TeenPattiHeadTimeFresh timer;
    timer.fresh(&Head(1));
    Frames(1.0, 0.1);
    timer.fresh(&Head(0));
    EXPECT_FLOAT_EQ(Head(1).mTimeImg->fillAmount(), 0.f);
    Frames(1.0, 0.1);
    EXPECT_FLOAT_EQ(Head(1).mTimeImg->fillAmount(), 0.f);
    EXPECT_GT(Head(0).mTimeImg->fillAmount(), 0.85f);
    // A turn of no time leaves the ring empty instead of dividing by zero.
    data->mTurn.mTurnTime = 0;
    timer.fresh(&Head(0));
    Frames(0.3, 0.1);
    EXPECT_FLOAT_EQ(Head(0).mTimeImg->fillAmount(), 0.f);
}

TEST_F(TeenPattiHeadsTest, ADefeatShowsItsMarkForTwoSecondsAndKeepsTheVeil) {
    MakeHeads();
    SeatAll({Player(test::kSelf, 0), Player("a", 1), Player("b", 2)});
    TeenPattiHeadResuitFresh result;
    result.fresh(&Head(1), ResuitFreshType::LastWin);
    EXPECT_TRUE(HeadShown(1, "state"));
    Head(1).mWin->SetActive(false);

    result.fresh(&Head(1), ResuitFreshType::ThanCardDefeated);
    EXPECT_TRUE(HeadShown(1, "TeenPatti_defeat"));
    EXPECT_TRUE(HeadShown(1, "dark"));
    Frames(1.0);
    // A second defeat within the wait moves the hide to the second head.
    result.fresh(&Head(2), ResuitFreshType::ThanCardDefeated);
    Frames(1.1);
    EXPECT_TRUE(HeadShown(1, "TeenPatti_defeat")) << "the first head's mark stays, as the table always did";
    EXPECT_FALSE(HeadShown(2, "TeenPatti_defeat"));
    EXPECT_TRUE(HeadShown(2, "dark"));
    EXPECT_EQ(result.mState->mTimeCor_, 0u);
}

TEST_F(TeenPattiHeadsTest, ADefeatDuringAReplayShowsNothingAndHidesTheWinMarkNextFrame) {
    MakeHeads();
    SeatAll({Player(test::kSelf, 0), Player("a", 1)});
    TeenPattiHeadResuitFresh result;
    Head(1).mWin->SetActive(true);
    data->mIsReBuild = true;
    result.fresh(&Head(1), ResuitFreshType::ThanCardDefeated);
    data->mIsReBuild = false;
    EXPECT_FALSE(HeadShown(1, "TeenPatti_defeat"));
    EXPECT_FALSE(HeadShown(1, "dark"));
    EXPECT_TRUE(HeadShown(1, "state"));
    Frames(1.0 / 60);
    Frames(1.0 / 60);
    EXPECT_FALSE(HeadShown(1, "state"));
}

TEST_F(TeenPattiHeadsTest, ADefeatHideThatOutlivesItsTableDoesNothing) {
    MakeHeads();
    SeatAll({Player(test::kSelf, 0), Player("a", 1)});
    auto result = std::make_unique<TeenPattiHeadResuitFresh>();
    result->fresh(&Head(1), ResuitFreshType::ThanCardDefeated);
    // The next table's heads stand where the old ones were; the old round's
    // hide must not reach them.
    engine::ObjectRef oldHead = Head(1).mUiOb_;
    data->mHeadUis.clear();
    result.reset();
    world.Destroy(root.Get());
    Frames(0.1);
    EXPECT_FALSE(oldHead.IsAlive());
    Frames(2.5);
}

TEST_F(TeenPattiHeadsTest, TheThinkingLineCyclesItsDotsUntilTheAnswerHidesIt) {
    MakeHeads();
    SeatAll({Player(test::kSelf, 0), Player("a", 1), Player("b", 2)});
    TeenPattiThanCardThinkFresh think;
    TeenPattiThanCardDecisionsFresh answer;
    think.fresh(&Head(2));
    EXPECT_TRUE(HeadShown(2, "thanCardState/think"));
    std::vector<std::string> seen;
    for (int i = 0; i < 5; ++i) {
        Frames(1.0 / 60);
        seen.push_back(TextAt("headParent_tr/head2_tr/2/thanCardState/think/think_text"));
        Frames(0.5 - 1.0 / 60);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"TIPS_3_PATTI_2", "TIPS_3_PATTI_2.", "TIPS_3_PATTI_2..",
                                              "TIPS_3_PATTI_2...", "TIPS_3_PATTI_2"}));
    // A refusal: the no mark grows in, the line goes, and 2 s later the mark.
    answer.fresh(&Head(2), ResuitFreshType::ThanCardDefeated);
    EXPECT_FALSE(HeadShown(2, "thanCardState/think"));
    EXPECT_TRUE(HeadShown(2, "thanCardState/thanCardNo"));
    EXPECT_FALSE(HeadShown(2, "thanCardState/thanCardYes"));
    auto* icon = engine::RectTransform::Of(Head(2).mUiOb_->Find("thanCardState/thanCardNo/icon"));
    EXPECT_FLOAT_EQ(icon->localScale.x, 0.f);
    Frames(1.05);
    EXPECT_FLOAT_EQ(icon->localScale.x, 1.f);
    // A second answer within the wait does not restart it: the hide takes the second head.
    answer.fresh(&Head(1), ResuitFreshType::LastWin);
    EXPECT_TRUE(HeadShown(1, "thanCardState/thanCardYes"));
    Frames(1.0);
    EXPECT_FALSE(HeadShown(1, "thanCardState/thanCardYes"));
    EXPECT_TRUE(HeadShown(2, "thanCardState/thanCardNo")) << "the first head's mark stays, as the table always did";
}

TEST_F(TeenPattiHeadsTest, DuringAReplayTheSideShowMarksVanishOnTheNextFrame) {
    MakeHeads();
    SeatAll({Player(test::kSelf, 0), Player("a", 1)});
    for (const char* mark : {"thanCardState/thanCardYes", "thanCardState/thanCardNo", "thanCardState/think"})
        Head(1).mUiOb_->Find(mark)->SetActive(true);
    data->mIsReBuild = true;
    TeenPattiThanCardDecisionsFresh answer;
    answer.fresh(&Head(1), ResuitFreshType::LastWin);
    data->mIsReBuild = false;
    EXPECT_TRUE(HeadShown(1, "thanCardState/think"));
    Frames(1.0 / 60);
    Frames(1.0 / 60);
    for (const char* mark : {"thanCardState/thanCardYes", "thanCardState/thanCardNo", "thanCardState/think"})
        EXPECT_FALSE(HeadShown(1, mark)) << mark;
    // A head of another class is not a side-show head.
    TeenPattiThanCardThinkFresh think;
    struct Other : ITeenPattiHeadUi {
        int32_t UiId() const override { return 1; }
        engine::ObjectRef UiOb() const override { return {}; }
    } other;
    think.fresh(&other);
    think.fresh(nullptr);
}

}  // namespace
}  // namespace poke
