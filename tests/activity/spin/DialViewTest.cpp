// The lobby's lucky wheel over the logged-in session: locked and unlocked
// openings, the countdown, the spin request and reply, the prize cards, the
// collect with its settlement, the rebuilt pending result and play-now.
#include <gtest/gtest.h>

#include "client/ui/TipsMessage.h"
#include "engine/scene/Handle.h"
#include "engine/ui/widgets/Text.h"
#include "tests/activity/spin/SpinScene.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

struct Dial : test::SpinScene {
    // Rows come in pairs, the outer circle's row and then the inner one's: {2, 15} is 1,000 with a
    // times three. Four rows hold two spins.
    static role::ReturnRoulettelNum Result(std::vector<int32_t> rows) {
        role::ReturnRoulettelNum r;
        for (int32_t row : rows) r.add_roulette(row);
        return r;
    }
    static role::ReturnRewardRoulette Paid(bool success) {
        role::ReturnRewardRoulette r;
        r.set_success(success);
        return r;
    }
    // Counts since the scene began, so later checks in a test expect the running total and not the
    // newest requests alone.
    size_t Asked() const { return web->Count(eMsgId::CMD_C2S_ROLE_QUERY_ROULETTE_NUM); }
    size_t Collects() const { return web->Count(eMsgId::CMD_C2S_ROLE_QUERY_REWARD_ROULETTE); }
    // An unlocked player with every task done, the spin open, the wheel shown and settled.
    dial_view* ReadyDial() {
        // Sign-in and activity are set before the opening, because the view reads lock, tasks and
        // remaining time when it shows.
        SignIn(kLevel3, AllDone());
        OpenActivity(3725);
        dial_view* view = OpenDial();
        Settle();
        return view;
    }
    // Swipes, answers with `rows` and lets the wheel stop and the cards arrive.
    void SpinTo(dial_view* view, std::vector<int32_t> rows) {
        Swipe(view->dialOutCircle_tr, 150.f);
        Reply(eMsgId::CMD_S2C_ROLE_RETURN_ROULETTE_NUM, Result(std::move(rows)));
        // The waits are split in two: the first outlasts the turning of the wheel, the second
        // gives the cards time to arrive. Checks made after this helper start from settled cards.
        Run(9.0);
        Run(1.2);
    }
    static std::string Card(diaRewardItem* item) {
        if (!item) return "<none>";
        // A card has two layouts, text alone or text with a picture, and the active one holds the
        // current words.
        return item->onlyTextNode->activeSelf() ? item->onlyTextcontent->text() : item->content->text();
    }
};

TEST_F(Dial, BelowTheUnlockLevelItNamesTheLevelAndASwipeSendsNothing) {
    // The tasks are done and the activity is open, so the level alone is what holds back the
    // countdown, the hint and the request.
    SignIn(0, AllDone());
    OpenActivity(3725);
    dial_view* view = OpenDial();
    Settle();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->isUnlock);
    EXPECT_TRUE(Shown(view->unlockLabel_txt->gameObject()));
    EXPECT_EQ(Text(view->unlockLabel_txt), "Unlocks at level 3");
    EXPECT_FALSE(Shown(view->surplusTimeNode_tr)) << "no countdown";
    EXPECT_FALSE(Shown(view->tutorialHandle_tr)) << "no swipe hint";
    EXPECT_TRUE(Shown(view->unlock_img));
    Swipe(view->dialOutCircle_tr, 150.f);
    EXPECT_EQ(Asked(), 0u);
}

TEST_F(Dial, TheCountdownShowsTheActivitysTimeFromASecondAfterEveryShow) {
    dial_view* view = ReadyDial();
    EXPECT_TRUE(Shown(view->surplusTimeNode_tr));
    EXPECT_NE(Text(view->surplusTimeLabel_txt), "") << "it runs while shown";
    UI().HideView(dial_view::kName);
    // The label is blanked by hand while the view is hidden, so any text that returns must come
    // from a running countdown.
    view->surplusTimeLabel_txt->SetText("");
    Run(2.0);
    EXPECT_EQ(Text(view->surplusTimeLabel_txt), "") << "a hidden view's countdown stands";
    Lobby().openActivityItemDic[dial_view::kLuckSpin].set_time(3725);
    ASSERT_EQ(OpenDial(), view) << "the cached view comes back";
    // At 0.9 s the label is still blank and at 1.1 s it is filled, which places the first text one
    // second after the show.
    Run(0.9);
    EXPECT_EQ(Text(view->surplusTimeLabel_txt), "") << "first set a second after the show";
    Run(0.2);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. Only hours and minutes are compared, so
    // the seconds may already have moved.
    EXPECT_EQ(Text(view->surplusTimeLabel_txt).substr(0, 6), "01:02:") << "the countdown restarts on every show";

    Lobby().openActivityItemDic.clear();
    UI().HideView(dial_view::kName);
    OpenDial();
    EXPECT_FALSE(Shown(view->surplusTimeNode_tr)) << "without the activity there is no time to show";
}

TEST_F(Dial, TimeTextsPadHoursMinutesAndSecondsToTwoDigits) {
    // Hours are not folded into days: 90061 is 25 hours, 1 minute and 1 second. Two digits are the
    // least, not the limit, as 360000 gives 100 hours.
    const std::pair<int32_t, const char*> cases[] = {
        {3725, "01:02:05"}, {36000, "10:00:00"}, {90061, "25:01:01"}, {360000, "100:00:00"}, {59, "00:00:59"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(dial_view::TranslateTimeStr(seconds), text) << seconds;
}

TEST_F(Dial, ASwipeAsksOnlyWithEveryTaskDoneAndNoRequestOutstanding) {
    SignIn(kLevel3, {5, 3, 1, 10, 2, 10});
    OpenActivity(100);
    dial_view* view = OpenDial();
    Settle();
    EXPECT_FALSE(view->isAllTaskFinish);
    EXPECT_TRUE(Shown(view->outCircleDes_tr)) << "the rings name what is left";
    EXPECT_TRUE(view->outCircleTaskList[0]->Find("mask")->activeSelf());
    EXPECT_FALSE(view->inCircleTaskList[2]->Find("mask")->activeSelf());
    Swipe(view->dialOutCircle_tr, 150.f);
    EXPECT_EQ(Asked(), 0u) << "a task is unfinished";

    // The task list is replaced while the view stays open, so the next swipe has to look at the
    // lobby's current list.
    Lobby().spinTaskStateList = AllDone();
    // 90 is refused and 150 accepted, and the same 150 in the other direction is refused too: both
    // length and direction count.
    Swipe(view->dialOutCircle_tr, 90.f);
    EXPECT_EQ(Asked(), 0u) << "too short";
    Swipe(view->dialOutCircle_tr, -150.f);
    EXPECT_EQ(Asked(), 0u) << "upwards";
    Swipe(view->dialOutCircle_tr, 150.f);
    ASSERT_EQ(Asked(), 1u);
    EXPECT_EQ(web->sent.back().body, "") << "the request has no fields";
    Swipe(view->dialOutCircle_tr, 150.f);
    EXPECT_EQ(Asked(), 1u) << "the first request is still outstanding";
}

TEST_F(Dial, AResultThatNamesNoRowsIsLoggedAndTheNextSwipeAsksAgain) {
    dial_view* view = ReadyDial();
    Swipe(view->dialOutCircle_tr, 150.f);
    test::LogCapture log;
    // The rows stand in each other's places: elsewhere 13 is an inner row and 3 an outer one. The
    // answer below fails differently, with an outer row and no inner one.
    Reply(eMsgId::CMD_S2C_ROLE_RETURN_ROULETTE_NUM, Result({13, 3}));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "failed to spin the lucky wheel"));
    EXPECT_FALSE(view->wheel.IsTurning());
    Reply(eMsgId::CMD_S2C_ROLE_RETURN_ROULETTE_NUM, Result({4}));
    EXPECT_FALSE(view->wheel.IsTurning());
    // The failed answer has to release the outstanding request, otherwise this swipe would be
    // ignored and the wheel would stay stuck.
    Swipe(view->dialOutCircle_tr, 150.f);
    EXPECT_EQ(Asked(), 2u);
}

TEST_F(Dial, AMultiplierMergesIntoOneUprightCardAndTheCollectPaysWithAGoldRoll) {
    dial_view* view = ReadyDial();
    Swipe(view->dialOutCircle_tr, 150.f);
    Reply(eMsgId::CMD_S2C_ROLE_RETURN_ROULETTE_NUM, Result({2, 15}));  // 1,000 and x3
    EXPECT_TRUE(view->wheel.IsTurning());
    // The circles turn opposite ways: 2130 degrees are six turns less 30, and 1890 are five turns
    // and 90 more.
    EXPECT_FLOAT_EQ(view->wheel.outCircleTotalDegree, -2130.f);
    EXPECT_FLOAT_EQ(view->wheel.inCircleTotalDegree, 1890.f) << "inner row 15 is the third inner sector";
    sounds.clear();
    Tap(view->btnBack_tr);
    EXPECT_EQ(sounds, (std::vector<int>{40}));
    EXPECT_TRUE(Alive(engine::Handle<dial_view>(view))) << "the back button only sounds while the wheel turns";
    Run(9.0);
    EXPECT_FALSE(view->wheel.IsTurning());
    ASSERT_EQ(view->dialResultDic.size(), 2u);
    EXPECT_EQ(Card(view->dialResultDic["0"].Get()), "1,000");
    EXPECT_EQ(Card(view->dialResultDic["1"].Get()), "X3") << "a capital X on the card";
    // In these two seconds the multiplier is folded into the coins, 1,000 times 3, and the one
    // card left is kept under key 0.
    Run(2.0);
    ASSERT_EQ(view->dialResultDic.size(), 1u);
    diaRewardItem* merged = view->dialResultDic["0"].Get();
    EXPECT_EQ(Card(merged), "3,000");
    EXPECT_FLOAT_EQ(X(merged->gameObject()), 0.f) << "at the reward node's centre";
    EXPECT_EQ(SpriteOf(merged->itemBg), "Assets/client_res/ui_atlas/activity/luckspin_bonus3.asset");
    EXPECT_NEAR(glm::angle(engine::RectTransform::Of(merged->gameObject())->localRotation), 0.f, 1e-4f);
    EXPECT_TRUE(Shown(view->btnCollect_tr));

    Tap(view->btnCollect_tr);
    Tap(view->btnCollect_tr);
    EXPECT_EQ(Collects(), 1u) << "asked once per opening";
    // The money message comes before the payment reply, so the player already holds 8,000 when the
    // settlement starts. The roll must begin at the 5,000 held before it, which the view therefore
    // has to remember.
    Player().set_gold(5000);
    role::UpdatePlayerMoney money;
    money.set_gold(8000);
    money.set_gem(Player().gem());
    Reply(eMsgId::CMD_S2C_ROLE_UPDATE_MONEY, money);
    Reply(eMsgId::CMD_S2C_ROLE_RETURN_REWARD_ROULETTE, Paid(true));
    EXPECT_TRUE(Lobby().spinFinish);
    EXPECT_FALSE(Shown(view->btnCollect_tr));
    Run(0.6);
    EXPECT_FALSE(Shown(view->spinNode_tr));
    EXPECT_TRUE(Shown(view->SettlementNode_tr));
    EXPECT_EQ(Text(view->coinsLabel_txt), "5,000") << "from the gold before the payment";
    Run(2.5);
    EXPECT_EQ(Text(view->coinsLabel_txt), "8,000");
    // Taken while the view still lives; the following wait outlasts the view, and only a handle
    // can be asked afterwards.
    const engine::Handle<dial_view> kept(view);
    Run(4.0);
    // Its end once the roll is shown: the view closes itself and is gone, so only the handle is read after.
    EXPECT_FALSE(Alive(kept)) << "the view closes itself";
}

TEST_F(Dial, AFailedCollectToastsAndIsNotAskedAgain) {
    dial_view* view = ReadyDial();
    SpinTo(view, {2, 16});
    Tap(view->btnCollect_tr);
    Reply(eMsgId::CMD_S2C_ROLE_RETURN_REWARD_ROULETTE, Paid(false));
    EXPECT_TRUE(Toasted("gain rewards failed !!!"));
    EXPECT_FALSE(Lobby().spinFinish);
    EXPECT_TRUE(Shown(view->btnCollect_tr));
    // The button stays visible after the failure, but the opening's single request is already
    // used, so the count remains 1.
    Tap(view->btnCollect_tr);
    EXPECT_EQ(Collects(), 1u);
}

TEST_F(Dial, ACollectWithNoCardsOnlyMarksTheSpinCollected) {
    dial_view* view = ReadyDial();
    // The reply arrives with no spin before it. With no cards there is nothing to settle, so only
    // the lobby's flag changes and the wheel stays on screen.
    Reply(eMsgId::CMD_S2C_ROLE_RETURN_REWARD_ROULETTE, Paid(true));
    Run(1.0);
    EXPECT_TRUE(Lobby().spinFinish);
    EXPECT_FALSE(Shown(view->SettlementNode_tr));
    EXPECT_TRUE(Shown(view->spinNode_tr));
}

TEST_F(Dial, AnExtraSpinFadesItsCardAndTheSecondSpinLeavesThreeCardsCircling) {
    dial_view* view = ReadyDial();
    // The reply already holds both spins; the first pair is played now, and the extra spin in it
    // makes the second pair due after another swipe.
    SpinTo(view, {1, 14, 3, 16});  // 500 and an extra spin, then 1,500 and a private table
    Run(1.0);
    diaRewardItem* coins = view->dialResultDic["0"].Get();
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->mCurItemActionType, dialRewardItemActionType::Float);
    EXPECT_TRUE(view->isRotateAgain) << "the extra-spin card faded out within the second";
    EXPECT_EQ(view->dialResultDic.count("1"), 0u);
    EXPECT_TRUE(Shown(view->tutorialHandle_tr)) << "the hint starts where the card was";
    EXPECT_FALSE(Shown(view->btnCollect_tr));
    Swipe(view->dialOutCircle_tr, 150.f);
    EXPECT_EQ(Asked(), 1u) << "not before the hint ends";
    Run(3.0);
    Swipe(view->dialOutCircle_tr, 150.f);
    ASSERT_EQ(Asked(), 2u);
    // The same four rows come again, and this time the view must take the second pair, which is
    // why the outer index is 3 and not 1.
    Reply(eMsgId::CMD_S2C_ROLE_RETURN_ROULETTE_NUM, Result({1, 14, 3, 16}));
    EXPECT_EQ(view->wheel.mCurOutCircleRewardIndex, 3);
    Run(9.0);
    Run(1.2);
    // The 500 keeps place 0. The extra-spin card has gone, so the second spin's 1,500 and private
    // table take places 1 and 2.
    ASSERT_EQ(view->dialResultDic.size(), 3u);
    for (const char* key : {"0", "1", "2"})
        EXPECT_EQ(view->dialResultDic[key]->mCurItemActionType, dialRewardItemActionType::Float) << key;
    EXPECT_EQ(Card(view->dialResultDic["1"].Get()), "1,500");
    // Place 0 turns one way, the second spin's places the other.
    const float y0 = Y(view->dialResultDic["0"]->gameObject()), y2 = Y(view->dialResultDic["2"]->gameObject());
    // A short step is enough: the sign of each height change gives the direction of turning before
    // the cards have gone far round.
    Run(0.1);
    EXPECT_GT(Y(view->dialResultDic["0"]->gameObject()) - y0, 0.f);
    EXPECT_LT(Y(view->dialResultDic["2"]->gameObject()) - y2, 0.f);
    EXPECT_TRUE(Shown(view->btnCollect_tr));
}

TEST_F(Dial, APendingResultIsRebuiltAndAShortOneOpensAsFresh) {
    struct Case {
        const char* name;
        const char* kept;
        size_t cards;
        bool collect;
        const char* first;
    };
    // A kept result goes through the same rules as a live one: 2,13 merges 1,000 and a times two
    // into one card of 2,000, and 1,14,2,15 leaves the 500 beside a merged 3,000. A result that
    // ends before its last spin is complete gives no cards and no collect button.
    const Case cases[] = {{"private table", "3,16", 2, true, "1,500"},
                          {"multiplier", "2,13", 1, true, "2,000"},
                          {"extra spin then a multiplier", "1,14,2,15", 2, true, "500"},
                          {"an extra spin without its second spin", "1,14", 0, false, ""},
                          {"one row", "3", 0, false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SignIn(kLevel3, AllDone(), false, c.kept);
        dial_view* view = OpenDial();
        Run(1.5);
        EXPECT_EQ(view->dialResultDic.size(), c.cards);
        EXPECT_EQ(Shown(view->btnCollect_tr), c.collect);
        if (c.cards) {
            EXPECT_EQ(Card(view->dialResultDic["0"].Get()), c.first);
        }
        // Closed and not merely hidden, since a hidden view is cached and the next kept result
        // needs a fresh opening.
        UI().CloseView(dial_view::kName);
        Frame();
    }
}

TEST_F(Dial, PlayNowOpensTheStakeItCanCoverOrTheShortageBoxAtMinusOne) {
    SignIn(kLevel3, AllDone());
    dial_view* view = OpenDial();
    Player().set_gold(2000000);
    view->OnClickPlayNow();
    EXPECT_EQ(OpenedNames(), (std::vector<std::string>{"roundDetail_view"}));
    EXPECT_EQ(Lobby().mCurPointIndex, 3);
    EXPECT_EQ(Lobby().mCurChooseGameType, Play_13);

    opened.clear();
    Player().set_gold(1);
    // A count of 100 means that the bankruptcy help is used up, so the shortage box is the only
    // way left.
    Player().mutable_annexs()->set_backroptnum(100);  // no bankruptcy help left: nothing is sent
    view->OnClickPlayNow();
    EXPECT_EQ(OpenedNames(), (std::vector<std::string>{kBox})) << "no table at stake -1";
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(BoxText(Boxes()[0], 0), "Not enough money");
    EXPECT_EQ(web->Count(eMsgId::CMD_C2S_ROLE_BANKRUPT_PROTECTION), 0u);
    bareViews.insert(store_view::kName);
    UIManager::RegisterView<Neighbour>(store_view::kName);  // the store stands by, recording its opening
    PressSure(Boxes()[0]);
    EXPECT_EQ(OpenedNames().back(), store_view::kName) << "the box's button opens the store";

    opened.clear();
    // With the count back at 0 the same shortage sends the help request instead of showing the
    // box.
    Player().mutable_annexs()->set_backroptnum(0);
    view->OnClickPlayNow();
    EXPECT_EQ(web->Count(eMsgId::CMD_C2S_ROLE_BANKRUPT_PROTECTION), 1u) << "the bankruptcy help goes first";
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(Dial, AHiddenDialRunsNoUpdate) {
    dial_view* view = ReadyDial();
    Swipe(view->dialOutCircle_tr, 150.f);
    Reply(eMsgId::CMD_S2C_ROLE_RETURN_ROULETTE_NUM, Result({2, 15}));
    Run(1.0);
    // The view is hidden one second into the turn, so the wheel still has degrees to cover; an
    // update that went on running would change the progress read next.
    UI().HideView(dial_view::kName);
    const float progress = view->wheel._curDegreeOutCircle;
    Run(2.0);
    EXPECT_FLOAT_EQ(view->wheel._curDegreeOutCircle, progress);
}

}  // namespace
}  // namespace poke
