// The Malay table view built from the repository's template: its parts and
// heads, the start banner on the stepped clock, the table hidden for the
// score board, the reward box and the bottom icons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/core/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "tests/malay/MalayViewFixture.h"

namespace poke::test {
namespace {

// Reads only the part's own active flag, so a part under a hidden parent still counts as shown. A
// null part counts as hidden, which means that a check for "not shown" also passes when the part
// is missing.
bool Shown(engine::Component* part) { return part && part->gameObject() && part->gameObject()->activeSelf(); }

class MalayViewTest : public MalayViewScene {
protected:
    malayRy_view* view = nullptr;

    void SetUp() override {
        MalayViewScene::SetUp();
        view = OpenTableView();
        ASSERT_NE(view, nullptr);
    }
};

TEST_F(MalayViewTest, BindsEveryPartAndStoresItselfInTheRound) {
    // The parts have different pointer types, so they are kept as const void* to fit one list,
    // each with its name for the failure message. A new part of the view needs its own entry here.
    const std::vector<std::pair<const char*, const void*>> parts = {
        {"popNode_tr", view->popNode_tr}, {"boom_txt", view->boom_txt}, {"headNode_tr", view->headNode_tr},
        {"tableNode_tr", view->tableNode_tr}, {"tableContent_tr", view->tableContent_tr},
        {"fingerLayer_tr", view->fingerLayer_tr}, {"boomLayer_tr", view->boomLayer_tr},
        {"midderLayer_tr", view->midderLayer_tr}, {"flyBoom_tr", view->flyBoom_tr}, {"vsBtns_tr", view->vsBtns_tr},
        {"btnSort_tr", view->btnSort_tr}, {"btnHint_tr", view->btnHint_tr},
        {"handCardsArea_tr", view->handCardsArea_tr}, {"btnOnlineReward_tr", view->btnOnlineReward_tr},
        {"btn_inBox_tr", view->btn_inBox_tr}, {"Ol_rewards_schedule_txt", view->Ol_rewards_schedule_txt},
        {"btnMenu_tr", view->btnMenu_tr}, {"btnEmoji_tr", view->btnEmoji_tr}, {"btnChat_tr", view->btnChat_tr},
        {"chatRedPoint_tr", view->chatRedPoint_tr}, {"chatRedPointTips_txt", view->chatRedPointTips_txt},
        {"btnHelp_tr", view->btnHelp_tr}, {"TopEv_tr", view->TopEv_tr},
        {"Ol_rewards_win_tr", view->Ol_rewards_win_tr}, {"rewards_schedule1_tr", view->rewards_schedule1_tr},
        {"rewards_schedule2_tr", view->rewards_schedule2_tr}, {"rewards_schedule3_tr", view->rewards_schedule3_tr},
        {"rewards_schedule4_tr", view->rewards_schedule4_tr}, {"rewards_schedule5_tr", view->rewards_schedule5_tr},
        {"Down_tr", view->Down_tr}, {"switchSound_tr", view->switchSound_tr}, {"switchVib_tr", view->switchVib_tr},
        {"switchAssist_tr", view->switchAssist_tr}, {"BtnStore_tr", view->BtnStore_tr},
        {"btnBack_tr", view->btnBack_tr}, {"selPage_tr", view->selPage_tr}, {"selCont_tr", view->selCont_tr},
        {"willBegin_tr", view->willBegin_tr}, {"willBeginTop_img", view->willBeginTop_img},
        {"willBeginDown_img", view->willBeginDown_img}, {"willBeginLabel_txt", view->willBeginLabel_txt},
        {"PopEmojiShow_tr", view->PopEmojiShow_tr}, {"popShow_tr", view->popShow_tr},
        {"trusteeship_tr", view->trusteeship_tr}, {"trusteCancel_tr", view->trusteCancel_tr},
    };
    for (const auto& [name, part] : parts) EXPECT_NE(part, nullptr) << name;
    // The view puts itself into the round's data; OpenTableView returns that same pointer.
    EXPECT_EQ(data->mView, view);
    EXPECT_FALSE(view->IsAutoDisable());
}

TEST_F(MalayViewTest, HeadsBySlotWithNoneOutsideTheFour) {
    for (int pos = 0; pos < 4; ++pos) {
        engine::RectTransform* head = view->GetHead(pos);
        ASSERT_NE(head, nullptr) << pos;
        EXPECT_EQ(head->gameObject()->name(), "malayRy_head_" + std::to_string(pos));
        EXPECT_EQ(head->gameObject()->parent(), view->headNode_tr->gameObject());
    }
    // Positions on either side of 0 to 3 give null instead of a neighbouring head.
    EXPECT_EQ(view->GetHead(4), nullptr);
    EXPECT_EQ(view->GetHead(-1), nullptr);
}

TEST_F(MalayViewTest, BannerWaitsFillsThenShowsTheText) {
    // Created: the bars empty, the label hidden until the fill ends.
    ASSERT_TRUE(view->mBeginTween.has_value());
    EXPECT_TRUE(Shown(view->willBegin_tr));
    EXPECT_FALSE(Shown(view->willBeginLabel_txt));
    // With the frame run at opening this makes 15 frames, 0.5 s at 30 frames a second, which is
    // the end of the wait.
    Frame(14);  // 0.5 s in (one frame went at opening): nothing filled yet
    EXPECT_FLOAT_EQ(view->willBeginTop_img->fillAmount(), 0.f);
    // Frame 20, about 0.67 s: the fill has begun but not ended, and both bars must move alike.
    Frame(5);
    EXPECT_GT(view->willBeginTop_img->fillAmount(), 0.f);
    EXPECT_LT(view->willBeginTop_img->fillAmount(), 1.f);
    EXPECT_FLOAT_EQ(view->willBeginDown_img->fillAmount(), view->willBeginTop_img->fillAmount());
    EXPECT_FALSE(Shown(view->willBeginLabel_txt));
    // Frame 26, about 0.87 s: the fill is over, and only now may the label appear.
    Frame(6);
    EXPECT_FLOAT_EQ(view->willBeginTop_img->fillAmount(), 1.f);
    EXPECT_FLOAT_EQ(view->willBeginDown_img->fillAmount(), 1.f);
    EXPECT_TRUE(Shown(view->willBeginLabel_txt));
    EXPECT_EQ(view->willBeginLabel_txt->text(), Localization::GetStr("TIPS_PJ_017"));
}

TEST_F(MalayViewTest, SecondBannerWhileFillingRestartsWithItsText) {
    // A text no banner uses, so any write to the label by the interrupted banner can be seen.
    view->willBeginLabel_txt->SetText("before");
    // 19 frames and the one at opening reach the same mid-fill point, frame 20, as in the test
    // above.
    Frame(19);  // mid-fill
    ASSERT_GT(view->willBeginTop_img->fillAmount(), 0.f);
    // The argument picks the text: false ends in TIPS_PJ_015, while the banner shown at opening
    // ends in TIPS_PJ_017. The restart must also empty both bars at once, before any frame runs.
    view->AniBegin(false);
    EXPECT_FLOAT_EQ(view->willBeginTop_img->fillAmount(), 0.f);
    EXPECT_FLOAT_EQ(view->willBeginDown_img->fillAmount(), 0.f);
    EXPECT_FALSE(Shown(view->willBeginLabel_txt));
    // The first banner's end would have come here; it must not show its text.
    Frame(8);
    // This is frame 28 since opening. The first banner, left running, would have shown its label
    // by frame 26.
    EXPECT_FALSE(Shown(view->willBeginLabel_txt));
    EXPECT_EQ(view->willBeginLabel_txt->text(), "before");
    // 8 and 18 make 26 frames since the restart, the count after which the opening banner was
    // done.
    Frame(18);
    EXPECT_TRUE(Shown(view->willBeginLabel_txt));
    EXPECT_EQ(view->willBeginLabel_txt->text(), Localization::GetStr("TIPS_PJ_015"));
}

TEST_F(MalayViewTest, BannerShowsAgainAfterBeingHidden) {
    // Long enough for the opening banner to finish, so its label is visible when the second one
    // starts.
    Frame(30);
    // The root and one bar are switched off separately, so AniBegin has to turn on each part and
    // can't rely on the root alone.
    view->willBegin_tr->gameObject()->SetActive(false);
    view->willBeginTop_img->gameObject()->SetActive(false);
    view->AniBegin(false);
    EXPECT_TRUE(Shown(view->willBegin_tr));
    EXPECT_TRUE(Shown(view->willBeginTop_img));
    EXPECT_TRUE(Shown(view->willBeginDown_img));
    // The first banner left the label on; the new one has to hide it again until its own fill
    // ends.
    EXPECT_FALSE(Shown(view->willBeginLabel_txt));
}

TEST_F(MalayViewTest, ScoreBoardHidesTheTableAreaOnly) {
    view->ResetUI();
    EXPECT_FALSE(Shown(view->tableNode_tr));
    EXPECT_TRUE(Shown(view->headNode_tr));
    // activeInHierarchy also looks at the parents, which proves that the hand area doesn't sit
    // under the hidden table node.
    EXPECT_TRUE(view->handCardsArea_tr->gameObject()->activeInHierarchy());
}

TEST_F(MalayViewTest, BottomIconsHideAndShowTogether) {
    view->SetBottomIconActive(false);
    EXPECT_FALSE(Shown(view->btnChat_tr));
    EXPECT_FALSE(Shown(view->btnEmoji_tr));
    // The help button is not one of the bottom icons and stays visible.
    EXPECT_TRUE(Shown(view->btnHelp_tr));
    view->SetBottomIconActive(true);
    EXPECT_TRUE(Shown(view->btnChat_tr));
    EXPECT_TRUE(Shown(view->btnEmoji_tr));
}

TEST_F(MalayViewTest, RewardBoxPlaysOnlyWhileARewardWaits) {
    auto* shake = view->btn_inBox_tr->gameObject()->GetComponent<engine::SkeletonAnimation>();
    ASSERT_NE(shake, nullptr);
    bool canClaim = true;
    // The check is static and holds a reference to a local variable, so it must be cleared before
    // the test returns. Changing `canClaim` then changes the answer without a new handler.
    malayRy_view::SetRewardCheck([&canClaim] { return canClaim; });
    view->RefGiftBagAmin();
    EXPECT_TRUE(shake->IsPlaying());
    EXPECT_EQ(shake->animation(), "shake");
    // A scale as the shake might leave it halfway. Stopping has to put it back to 1, or the box
    // would stay enlarged.
    view->btn_inBox_tr->localScale = glm::vec3(1.2f);
    canClaim = false;
    view->RefGiftBagAmin();
    EXPECT_FALSE(shake->IsPlaying());
    EXPECT_EQ(view->btn_inBox_tr->localScale, glm::vec3(1.f));
    // No reward source at all: nothing to claim.
    malayRy_view::SetRewardCheck(nullptr);
    view->RefGiftBagAmin();
    EXPECT_FALSE(shake->IsPlaying());
}

TEST_F(MalayViewTest, ReleaseStopsTheBannerAndLeavesTheRound) {
    ASSERT_TRUE(view->mBeginTween.has_value());
    // Only one frame has run since opening, so the banner is still waiting when the view closes.
    // The frame after it would run a tween left alive on a released view.
    UIManager::Instance().CloseView(malayRy_view::kViewName);
    Frame();
    // The test still holds the round's data; the view only takes its own pointer out of it.
    EXPECT_EQ(data->mView, nullptr);
}

// A three-seat table keeps all four head nodes: its third seat draws on the fourth.
class MalayThreeSeatViewTest : public MalayViewScene {
protected:
    // The base SetUp reads this before it enters the table, so the seat count is fixed before the
    // view opens.
    bool FourSeats() const override { return false; }
};

TEST_F(MalayThreeSeatViewTest, KeepsFourHeads) {
    // This fixture has no SetUp of its own, so the test opens the view itself.
    malayRy_view* view = OpenTableView();
    ASSERT_NE(view, nullptr);
    for (int pos = 0; pos < 4; ++pos) EXPECT_NE(view->GetHead(pos), nullptr) << pos;
    EXPECT_EQ(view->GetHead(3)->gameObject()->name(), "malayRy_head_3");
}

}  // namespace
}  // namespace poke::test
