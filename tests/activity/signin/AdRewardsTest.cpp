// The advert rewards over the lobby's chain: the five slots paid, waiting or
// available, the reset countdown, the watch press, and the reward answers
// that move the chain on and close the view after its last entry.
#include <gtest/gtest.h>

#include "tests/activity/signin/SignInScene.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

// One link of the chain. Type 0 pays gold and type 1 gems; `wait` is in seconds, and 0 on an
// unpaid entry means it can be watched now.
struct Entry {
    int32_t type, num;
    bool gained;
    int32_t wait;
};

// Messages go through the network manager to the lobby, which keeps the chain and counts it down.
// The view draws from that chain, so the tests check both the lobby's values and the texts on
// screen.
struct AdRewards : test::SignInScene {
    // The chain as the server pushes it (the lobby then runs its timers).
    static void Push(const std::vector<Entry>& entries, int32_t reset = 5000) {
        role::RewardFromAds m;
        for (const Entry& e : entries) {
            role::RewardItem* item = m.add_itemlist();
            item->set_rewardtype(e.type);
            item->set_rewardnum(e.num);
            item->set_isgained(e.gained);
            item->set_surplustime(e.wait);
        }
        // The finished flag is sent as false in each push, so a test that finds it true in the
        // lobby knows an answer set it.
        m.set_gainfinsh(false);
        m.set_resetsurplustime(reset);
        Reply(eMsgId::CMD_S2C_ROLE_RET_REWARD_FORM_ADS, m);
    }
    rewardsFromAds_view* OpenView() {
        auto* view = Open<rewardsFromAds_view>(rewardsFromAds_view::kName);
        Frame();
        return view;
    }
    // The answer names no entry. The lobby itself applies a success to the first unpaid one, which
    // is index 2 in kTwoPaid.
    static void Answer(bool success) {
        role::RewardAdsType m;
        m.set_success(success);
        Reply(eMsgId::CMD_S2C_ROLE_RET_REWARD_ADS_TYPE, m);
    }
    static engine::GameObject* Part(engine::GameObject* slot, const char* name) { return slot->Find(name); }
    // Returns the lobby's live list by reference, so a write through it changes what the view
    // reads next.
    static auto& Chain() { return Lobby().mCurRewardFromAdsItemList; }
};

// Index 2 is the current entry, the first unpaid one, and has no wait. Index 3 has 600 s to wait,
// but that wait starts only when it becomes current.
const std::vector<Entry> kTwoPaid = {{0, 500, true, 0}, {1, 20, true, 0}, {0, 1500, false, 0}, {0, 3000, false, 600}};

TEST_F(AdRewards, PaidSlotsAreMarkedTheCurrentOneCanBeWatchedAndTheRestStandEmpty) {
    Push(kTwoPaid, 90061);
    rewardsFromAds_view* view = OpenView();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->rewardItemList.size(), 5u);
    EXPECT_EQ(view->mCurItemIndex, 2);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        engine::GameObject* slot = view->rewardItemList[i];
        const bool paid = i < 2;
        EXPECT_EQ(Shown(Part(slot, "signed")), paid);
        const auto grey = Part(slot, "icon")->GetComponent<engine::Image>()->color();
        EXPECT_EQ(grey.r < 0.6f, paid) << "paid icons are grey";
        EXPECT_EQ(Part(slot, "numlabel")->GetComponent<engine::Text>()->color().r == 0.f, paid) << "paid amounts green";
        // This holds for index 3 too, although it has a wait of 600 s: a slot shows a countdown
        // only while its entry is the current one.
        EXPECT_FALSE(Shown(Part(slot, "itemSurplusTimeNode")));
    }
    EXPECT_EQ(TextOf(view->rewardItemList[0], "numlabel"), "500");
    EXPECT_EQ(SpriteOf(Part(view->rewardItemList[1], "icon")), "Assets/client_res/ui_atlas/common/icon_diamond.asset");
    EXPECT_FALSE(Shown(view->rewardItemList[4])) << "a chain of four leaves the fifth slot empty";
    EXPECT_TRUE(Shown(view->normalStateNode_tr));
    EXPECT_FALSE(Shown(view->gainedStateNode_tr));
    EXPECT_EQ(TextOf(view->curRewardLabel_txt), "Watch a video to get 1,500 gold");
    EXPECT_EQ(TextOf(view->curRewardNumLabel_txt), "1,500");
    // 90061 s is 25 * 3600 + 60 + 1. The hours run on past 24 instead of turning into days.
    EXPECT_EQ(TextOf(view->surplusTime_txt), "Time left: 25:01:01");
    // The button's two faces take turns every 3 s.
    std::vector<bool> amountFace;
    // Samples fall at 0, 3 and 6 s. The inequality inside also checks that exactly one face is up
    // each time, never both or neither.
    for (int step = 0; step < 3; ++step) {
        amountFace.push_back(Shown(view->DetailInfoBtn_tr));
        EXPECT_NE(Shown(view->DetailInfoBtn_tr), Shown(view->watchVideoBtn_tr));
        Run(3.0);
    }
    EXPECT_EQ(amountFace, (std::vector<bool>{true, false, true}));
}

TEST_F(AdRewards, AWaitingEntryCountsDownAndTurnsAvailableWithoutAMessage) {
    // Set directly, so only what the view reads moves the text.
    Chain().clear();
    for (const Entry& e : std::vector<Entry>{{0, 500, true, 0}, {0, 800, true, 0}, {1, 30, false, 75}}) {
        role::RewardItem& item = Chain().emplace_back();
        item.set_rewardtype(e.type), item.set_rewardnum(e.num), item.set_isgained(e.gained), item.set_surplustime(e.wait);
    }
    rewardsFromAds_view* view = OpenView();
    ASSERT_NE(view, nullptr);
    engine::GameObject* slot = view->rewardItemList[2];
    EXPECT_TRUE(Shown(Part(slot, "itemSurplusTimeNode")));
    EXPECT_EQ(TextOf(slot, "itemSurplusTimeNode/timeLabel"), "00:01:15");
    EXPECT_EQ(TextOf(view->nextSurplus_txt), "00:01:15");
    EXPECT_FALSE(Shown(view->normalStateNode_tr));
    EXPECT_TRUE(Shown(view->gainedStateNode_tr));
    EXPECT_EQ(TextOf(view->curRewardLabel_txt), "Next reward: 30 gems");
    // The view keeps no count of its own: it reads the stored wait again within a second, so 74
    // shows as 00:01:14 and a stored 0 switches it to the watch button.
    Chain()[2].set_surplustime(74);
    Run(1.0);
    EXPECT_EQ(TextOf(view->nextSurplus_txt), "00:01:14");
    Chain()[2].set_surplustime(0);
    Run(1.0);
    EXPECT_TRUE(Shown(view->normalStateNode_tr)) << "due: the watch button shows";
    EXPECT_FALSE(Shown(Part(slot, "itemSurplusTimeNode")));
    EXPECT_TRUE(Shown(view->rewardItemList[2]->Find("icon")));
    EXPECT_TRUE(Shown(view->DetailInfoBtn_tr->Find("icon_diamond")));
    EXPECT_FALSE(Shown(view->DetailInfoBtn_tr->Find("icon_coin")));
}

TEST_F(AdRewards, TheLobbysTimersBringAWaitingEntryDue) {
    Push({{0, 500, true, 0}, {0, 900, false, 75}});
    rewardsFromAds_view* view = OpenView();
    ASSERT_NE(view, nullptr);
    Run(30.0);
    EXPECT_TRUE(Shown(view->gainedStateNode_tr));
    // With the 30 s before, 77 s have passed, two more than the wait of 75, so the exact moment of
    // a tick does not matter.
    Run(47.0);
    EXPECT_TRUE(Shown(view->normalStateNode_tr));
    EXPECT_EQ(web->sent.size(), 0u) << "no message asked for";
}

TEST_F(AdRewards, ANewChainWhileShownIsDrawnAtOnceAndItsWaitCounts) {
    Push({{0, 500, true, 0}, {0, 900, true, 0}, {0, 1200, false, 30}});
    rewardsFromAds_view* view = OpenView();
    ASSERT_NE(view, nullptr);
    Run(2.0);
    // The current entry moves from index 2 to index 1, so the marks, the amounts and the countdown
    // slot all have to be redrawn, and the third slot hidden.
    Push({{0, 700, true, 0}, {0, 800, false, 40}}, 8000);
    EXPECT_EQ(view->mCurItemIndex, 1);
    EXPECT_EQ(TextOf(view->rewardItemList[0], "numlabel"), "700");
    EXPECT_FALSE(Shown(view->rewardItemList[2])) << "the chain is shorter now";
    EXPECT_EQ(TextOf(view->nextSurplus_txt), "00:00:40");
    Run(5.0);
    const std::string left = TextOf(view->nextSurplus_txt);
    // 40 less 5 s is 35, or 36 if the last tick has not yet fallen. A timer left over from the
    // first push would count twice as fast and end near 30.
    EXPECT_TRUE(left == "00:00:35" || left == "00:00:36") << left;
    EXPECT_EQ(TextOf(view->rewardItemList[1], "itemSurplusTimeNode/timeLabel"), left);
}

TEST_F(AdRewards, TheWatchPressIsReportedAndTheRewardIsAskedOnlyOnceTheAdvertPaysOut) {
    Push(kTwoPaid);
    rewardsFromAds_view* view = OpenView();
    ASSERT_NE(view, nullptr);
    Tap(view->btnWathchAds_tr);
    EXPECT_EQ(web->Count(eMsgId::CMD_C2S_ROLE_WATCH_ADDS_CLICK), 1u);
    EXPECT_EQ(web->Count(eMsgId::CMD_C2S_ROLE_GET_REWARD_ADS_ITEM), 0u) << "adverts are inert in this client";

    // From here each advert started leaves a callback in `adverts`, and calling it plays the part
    // of the advert paying out. Until then only the click may have been sent.
    ScriptAdverts();
    Tap(view->btnWathchAds_tr);
    EXPECT_EQ(web->Count(eMsgId::CMD_C2S_ROLE_WATCH_ADDS_CLICK), 2u);
    ASSERT_EQ(adverts.size(), 1u);
    Frame();
    EXPECT_EQ(web->Count(eMsgId::CMD_C2S_ROLE_GET_REWARD_ADS_ITEM), 0u);
    adverts[0]();
    EXPECT_EQ(web->Count(eMsgId::CMD_C2S_ROLE_GET_REWARD_ADS_ITEM), 1u);
    for (const auto& s : web->sent) EXPECT_TRUE(s.body.empty()) << "empty bodies";
}

TEST_F(AdRewards, APaidEntryShowsItsAwardAndStartsTheNextOnesWait) {
    Push(kTwoPaid);
    rewardsFromAds_view* view = OpenView();
    const engine::Handle<rewardsFromAds_view> viewKept(view);
    ASSERT_NE(view, nullptr);
    Answer(true);
    ASSERT_NE(Award(), nullptr);
    EXPECT_EQ(GameLobby::AwardData().mType, AwardBox::eRewardType::Gold);
    EXPECT_EQ(GameLobby::AwardData().mDescribe, "You got 1,500 gold!");
    EXPECT_EQ(GameLobby::AwardData().mCoinTex, "1,500");
    EXPECT_TRUE(Chain()[2].isgained());
    // The wait stood at 600 until this entry became current; paying the one before it takes off
    // the first second without waiting for a tick.
    EXPECT_EQ(Chain()[3].surplustime(), 599) << "lowered at once";
    EXPECT_EQ(view->mCurItemIndex, 3);
    EXPECT_TRUE(Shown(view->rewardItemList[2]->Find("signed")));
    EXPECT_TRUE(Shown(view->gainedStateNode_tr));
    Run(2.0);
    // Two seconds take 599 to 597. A second timer running beside the first would have left 595.
    EXPECT_EQ(Chain()[3].surplustime(), 597) << "then every second, by one timer";
    EXPECT_TRUE(Alive(viewKept));
    EXPECT_FALSE(Lobby().mCurRewardFromAdsGainedFinish);
}

TEST_F(AdRewards, TheLastPaidEntryClosesTheViewAtOnceAndStopsTheLobbysTimers) {
    Push({{0, 500, true, 0}, {1, 40, false, 0}}, 5000);
    rewardsFromAds_view* view = OpenView();
    // Answer destroys the view in this test, so the raw pointer must not be used after it. The
    // handle can still be asked whether the view lives.
    const engine::Handle<rewardsFromAds_view> viewKept(view);
    ASSERT_NE(view, nullptr);
    Answer(true);
    EXPECT_FALSE(Alive(viewKept)) << "closed without its closing animation";
    EXPECT_TRUE(Lobby().mCurRewardFromAdsGainedFinish);
    // Zero in these two fields means no timer is running. The three-second run below confirms it
    // on the reset countdown, which would otherwise drop by 3.
    EXPECT_EQ(Lobby().totalSurplusTime_RewardFromAds, 0u);
    EXPECT_EQ(Lobby().mCurItemSurplusTime_RewardFromAds, 0u);
    ASSERT_NE(Award(), nullptr);
    EXPECT_EQ(GameLobby::AwardData().mType, AwardBox::eRewardType::Gem);
    EXPECT_EQ(GameLobby::AwardData().mDescribe, "You got 40 gems!");
    const int32_t reset = Lobby().mRewardFromAdsTotalSurplusTime;
    Run(3.0);
    EXPECT_EQ(Lobby().mRewardFromAdsTotalSurplusTime, reset) << "the reset countdown stopped";
}

TEST_F(AdRewards, AnswersWithoutACurrentEntryOrWithoutSuccessChangeNothing) {
    const struct {
        const char* name;
        std::vector<Entry> chain;
        // In the second case the answer is a success, but with both entries paid there is none
        // left to apply it to, so no award opens and the finished flag stays false.
        bool success;
    } cases[] = {{"refused", kTwoPaid, false}, {"every entry paid", {{0, 500, true, 0}, {0, 900, true, 0}}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Push(c.chain);
        rewardsFromAds_view* view = OpenView();
        const engine::Handle<rewardsFromAds_view> viewKept(view);
        ASSERT_NE(view, nullptr);
        // Plain auto drops the reference and copies the list. Bound by reference, it would be
        // compared with itself and the check could not fail.
        const auto before = Chain();
        Answer(c.success);
        EXPECT_EQ(Award(), nullptr);
        ASSERT_EQ(Chain().size(), before.size());
        for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(Chain()[i].isgained(), before[i].isgained());
        EXPECT_FALSE(Lobby().mCurRewardFromAdsGainedFinish);
        EXPECT_TRUE(Alive(viewKept));
        // Each case closes its view so that the next one opens its own over the new chain.
        UI().CloseView(rewardsFromAds_view::kName, view);
        Frame();
    }
}

TEST_F(AdRewards, ClosingByThePlayerSoundsAndAnimatesAndTheChainKeepsCounting) {
    Push(kTwoPaid, 300);
    rewardsFromAds_view* view = OpenView();
    const engine::Handle<rewardsFromAds_view> viewKept(view);
    ASSERT_NE(view, nullptr);
    Run(0.3);
    // Clears whatever sounded while opening, so the list below holds the closing press alone.
    sounds.clear();
    Tap(view->btnClose1_tr);
    EXPECT_EQ(sounds, (std::vector<int>{40}));
    EXPECT_TRUE(Alive(viewKept)) << "it fades out first";
    Run(1.0);
    EXPECT_FALSE(Alive(viewKept));
    // Read once the view is gone, so the two seconds that follow are counted by the lobby's own
    // timer, which must outlive the view.
    const int32_t reset = Lobby().mRewardFromAdsTotalSurplusTime;
    Run(2.0);
    EXPECT_EQ(Lobby().mRewardFromAdsTotalSurplusTime, reset - 2);
}

}  // namespace
}  // namespace poke
