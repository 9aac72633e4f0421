// The table view's own animations on the stepped clock: the start banner by
// table kind, its sequence being replaced, the gift box pulse, and the
// resets of the pile and the discard area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/core/Localization.h"
#include "client/lobby/GameLobby.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "tests/rummy500/Rummy500ViewScene.h"

namespace poke::test {
namespace {

// Reads the object's own active flag, so a hidden parent makes no difference; a null part counts
// as not shown.
bool Shown(engine::Component* part) { return part && part->gameObject() && part->gameObject()->activeSelf(); }

// Opens the real table view and leaves the banner hidden with the label "before", so a test can
// tell an untouched banner from one that was rewritten.
class TableViewAnimations : public Rummy500ViewScene {
protected:
    rummy500_view* view = nullptr;

    void SetUp() override {
        Rummy500ViewScene::SetUp();
        // The lobby is shared between tests, so the table kind and the private state are set
        // before the view opens.
        GameLobby::Instance().mCurChooseGameType = Play_Rummy500;
        GameLobby::Instance().mPrivateGameState = ePrivateGameState::NoPrivate;
        view = OpenTableView();
        ASSERT_NE(view, nullptr);
        view->willBegin_tr->gameObject()->SetActive(false);
        view->willBeginLabel_txt->SetText("before");
    }
    void TearDown() override {
        // The gift box test installs a check that refers to its own local variable, so the check
        // is removed before the view is torn down.
        rummy500_view::SetRewardCheck(nullptr);
        Rummy500ViewScene::TearDown();
    }
    // 0.5 s wait and 0.3 s fill, on 30 frames a second.
    static void ToBannerEnd() { Frame(25); }
};

TEST_F(TableViewAnimations, BannerTextByTableKind) {
    struct Case {
        const char* name;
        bool isPrivate;
        ePrivateGameState lobbyState;
        PlayMethodType play;
        bool start;
        const char* key;  // none: no banner
    };
    // The table's private flag and the lobby's state are separate inputs. A guest at a table not
    // flagged private gets the guest text, a private table is silent before a round but not after
    // settlement, and the match kind keeps its own text even in the guest state.
    const std::vector<Case> cases = {
        {"plain table before a round", false, ePrivateGameState::NoPrivate, Play_Rummy500, true, "TIPS_PJ_014"},
        {"plain table after settlement", false, ePrivateGameState::NoPrivate, Play_Rummy500, false, "TIPS_PJ_015"},
        {"private guest before a round", false, ePrivateGameState::PrivateGuest, Play_Rummy500, true, "TIPS_PJ_013"},
        {"private table before a round", true, ePrivateGameState::PrivateMaster, Play_Rummy500, true, nullptr},
        {"private table after settlement", true, ePrivateGameState::PrivateGuest, Play_Rummy500, false,
         "TIPS_PJ_015"},
        {"match before a round", false, ePrivateGameState::PrivateGuest, Play_Rummy500Tow, true, "TIPS_PJ_017"},
        {"match after settlement", false, ePrivateGameState::NoPrivate, Play_Rummy500Tow, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case may have left the banner shown and its label written, so both are put
        // back.
        view->willBegin_tr->gameObject()->SetActive(false);
        view->willBeginLabel_txt->SetText("before");
        data->mIsPrivate = c.isPrivate;
        GameLobby::Instance().mPrivateGameState = c.lobbyState;
        GameLobby::Instance().mCurChooseGameType = c.play;
        view->AniBegin(c.start);
        if (!c.key) {
            EXPECT_FALSE(Shown(view->willBegin_tr));
            EXPECT_EQ(view->willBeginLabel_txt->text(), "before");
            // The case before each silent one ran a banner to its end, so this also shows that no
            // finished sequence lingers in mBeginTween.
            EXPECT_FALSE(view->mBeginTween.has_value());
            continue;
        }
        EXPECT_TRUE(Shown(view->willBegin_tr));
        EXPECT_EQ(view->willBeginLabel_txt->text(), Localization::GetStr(c.key));
        ToBannerEnd();
        EXPECT_TRUE(Shown(view->willBeginLabel_txt));
    }
}

TEST_F(TableViewAnimations, BannerStripsFillThenTheLabelShows) {
    // Filled beforehand, so the 0 read after AniBegin shows that the call emptied the strip.
    view->willBeginTop_img->SetFillAmount(1.f);
    view->AniBegin(true);
    EXPECT_FALSE(Shown(view->willBeginLabel_txt));
    EXPECT_TRUE(Shown(view->willBeginTop_img));
    EXPECT_TRUE(Shown(view->willBeginDown_img));
    EXPECT_FLOAT_EQ(view->willBeginTop_img->fillAmount(), 0.f);
    // 14 frames are about 0.47 s.
    Frame(14);  // still inside the 0.5 s wait
    EXPECT_FLOAT_EQ(view->willBeginTop_img->fillAmount(), 0.f);
    // 19 frames are about 0.63 s, so roughly 0.13 s of the 0.3 s fill has passed.
    Frame(5);  // part way through the fill
    const float mid = view->willBeginDown_img->fillAmount();
    EXPECT_GT(mid, 0.f);
    EXPECT_LT(mid, 1.f);
    EXPECT_FALSE(Shown(view->willBeginLabel_txt));
    ToBannerEnd();
    EXPECT_FLOAT_EQ(view->willBeginTop_img->fillAmount(), 1.f);
    EXPECT_FLOAT_EQ(view->willBeginDown_img->fillAmount(), 1.f);
    EXPECT_TRUE(Shown(view->willBeginLabel_txt));
}

TEST_F(TableViewAnimations, ANewBannerKillsTheRunningSequenceAndItsAction) {
    int ended = 0;
    view->AniBigSettle([&] { ++ended; });
    EXPECT_EQ(view->willBeginLabel_txt->text(), Localization::GetStr("TIPS_PJ_015"));
    // The match end leaves the banner's visibility alone.
    EXPECT_FALSE(Shown(view->willBegin_tr));
    // A third of a second in, the sequence is still in its wait when the new banner replaces it.
    Frame(10);
    view->AniBegin(true);
    // By then 35 frames have passed since the match end began, more than its sequence needs, so an
    // action that has not run was dropped and is not merely late.
    ToBannerEnd();
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(view->willBeginLabel_txt->text(), Localization::GetStr("TIPS_PJ_014"));
}

TEST_F(TableViewAnimations, TheMatchEndDoesNotKillARunningBannerAndRunsItsAction) {
    view->AniBegin(true);
    Frame(5);
    int ended = 0;
    view->AniBigSettle([&] { ++ended; });
    // The label text is written when a banner is called and not when it ends, so the earlier
    // banner finishing here leaves the match end's text in place. The count of exactly 1 shows
    // that the action is not run twice.
    ToBannerEnd();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(view->willBeginLabel_txt->text(), Localization::GetStr("TIPS_PJ_015"));
    EXPECT_TRUE(Shown(view->willBeginLabel_txt));
}

TEST_F(TableViewAnimations, GiftBoxStandsStillUntilARewardCanBeClaimed) {
    engine::RectTransform* box = view->btn_inBox_tr;
    Frame(20);
    EXPECT_EQ(box->localScale, glm::vec3(1.f)) << "nothing claimable: no pulse";

    bool claimable = true;
    // The check holds claimable by reference, so changing the variable later changes its answer;
    // RefGiftBagAmin has to be called for the box to follow.
    rummy500_view::SetRewardCheck([&] { return claimable; });
    view->RefGiftBagAmin();
    bool grew = false;
    // Waits at most 60 frames, 2 s, and stops at the first growth beyond 1 percent, so the test
    // does not depend on the pulse's exact timing.
    for (int i = 0; i < 60 && !grew; ++i) {
        Frame();
        grew = box->localScale.x > 1.01f;
    }
    EXPECT_TRUE(grew) << "a claimable reward makes the box pulse";

    claimable = false;
    view->RefGiftBagAmin();
    // No frame has run since the call, so the scale has to jump back to 1 and not ease there.
    EXPECT_EQ(box->localScale, glm::vec3(1.f));
    Frame(20);
    EXPECT_EQ(box->localScale, glm::vec3(1.f)) << "paused at scale 1";
}

TEST_F(TableViewAnimations, ResetsPutThePileInTheMiddleAndClearTheDiscardArea) {
    // Everything is first moved away from its reset state, so the checks below cannot pass on
    // values that were there from the start.
    view->pilecard_tr->SetPosition(view->middle_tr->position() + glm::vec3(200.f, 40.f, 0.f));
    view->remaincard_txt->SetText("31");
    view->discardPile_tr->gameObject()->SetActive(true);
    view->discardHigh_img->gameObject()->SetActive(true);
    view->discardHigh_img->SetColor({0.2f, 0.3f, 0.4f, 1.f});
    view->disArea_img->SetColor({0.2f, 0.3f, 0.4f, 1.f});

    view->UiAdapt();
    view->ResetDisCardData();

    EXPECT_EQ(view->pilecard_tr->position(), view->middle_tr->position());
    EXPECT_EQ(view->remaincard_txt->text(), "");
    EXPECT_FALSE(Shown(view->discardPile_tr));
    EXPECT_FALSE(Shown(view->discardHigh_img));
    const engine::Color clearWhite{1.f, 1.f, 1.f, 0.f};
    EXPECT_EQ(view->discardHigh_img->color(), clearWhite);
    EXPECT_EQ(view->disArea_img->color(), clearWhite);
    const engine::Color label = view->discardarea_txt->color();
    // The label has a colour of its own, not the white of the two images: 0x9B / 255 is about
    // 0.608. Its alpha is 0 like theirs.
    EXPECT_NEAR(label.r, 0x9B / 255.f, 1e-4);
    EXPECT_NEAR(label.g, 0x77 / 255.f, 1e-4);
    EXPECT_NEAR(label.b, 0x62 / 255.f, 1e-4);
    EXPECT_EQ(label.a, 0.f);
}

// Hiding comes first, so the second half also shows that it can be undone.
TEST_F(TableViewAnimations, BottomIconsFollowTheTutorial) {
    view->SetBottomIconActive(false);
    EXPECT_FALSE(Shown(view->btnChat_tr));
    EXPECT_FALSE(Shown(view->btnEmoji_tr));
    view->SetBottomIconActive(true);
    EXPECT_TRUE(Shown(view->btnChat_tr));
    EXPECT_TRUE(Shown(view->btnEmoji_tr));
}

}  // namespace
}  // namespace poke::test
