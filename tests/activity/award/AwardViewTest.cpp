// The one reward pop-up: each open copies the lobby's record, so rewards in a
// row stack, each with its own; the mask closes it before its button is in.
#include <gtest/gtest.h>

#include "tests/activity/award/AwardScene.h"

namespace poke {
namespace {

// Drives the reward pop-up through GameLobby::ShowAward and reads the outcome from the live views
// that Awards() returns, oldest first. Show writes the record and opens a view in one call, while
// one test opens the view by name to see what it shows when no caller has written a record. The
// entrance runs on scene time, so the tests advance it with Run, in seconds, and sample scales and
// alphas at chosen moments.
struct AwardPopUp : test::AwardScene {
    static void Show(AwardBox::eRewardType type, const std::string& text, const std::string& amount) {
        GameLobby::ShowAward({type, text, amount});
    }
};

TEST_F(AwardPopUp, RewardsInARowStackEachWithItsOwnRecordAndTheTopOneClosesAlone) {
    Show(AwardBox::eRewardType::Gem, "You got 50 gems!", "50");
    // 7 stands for a kind that is not gold, so the gem icon is checked as the fallback and not
    // only for Gem itself.
    Show(static_cast<AwardBox::eRewardType>(7), "Any other kind", "7");
    Show(AwardBox::eRewardType::Gold, "You received 5,000!", "5,000");
    std::vector<award_view*> shown = Awards();
    ASSERT_EQ(shown.size(), 3u);
    struct Want {
        const char* text;
        const char* amount;
        bool gold;
    };
    // Listed in opening order, the order Awards() uses. One flag covers both icons, since they
    // must be opposites.
    const Want wants[] = {{"You got 50 gems!", "50", false}, {"Any other kind", "7", false},
                          {"You received 5,000!", "5,000", true}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(wants[i].text);
        EXPECT_EQ(shown[i]->describe_txt->text(), wants[i].text) << "a later record never reaches an earlier pop-up";
        EXPECT_EQ(shown[i]->coin_txt->text(), wants[i].amount);
        EXPECT_EQ(Shown(shown[i]->gold_tr), wants[i].gold);
        EXPECT_EQ(Shown(shown[i]->gem_tr), !wants[i].gold) << "any kind but gold shows the gem";
    }
    EXPECT_GT(shown[2]->gameObject()->GetComponent<engine::Canvas>()->sortingOrder,
              shown[1]->gameObject()->GetComponent<engine::Canvas>()->sortingOrder) << "the later on top";
    // The button's fade ends 1.3 s after the open, so at 1.5 s it can be tapped. Sounds are
    // cleared afterwards to leave only the tap's own click.
    Run(1.5);
    sounds.clear();
    Tap(shown[2]->btnOk_tr);
    Frame();
    EXPECT_EQ(sounds, std::vector<int>{award_view::kClickSound});
    // Fetched again because the old vector still holds the pointer of the pop-up that has just
    // closed.
    shown = Awards();
    ASSERT_EQ(shown.size(), 2u) << "closed at once, without an animation";
    EXPECT_EQ(shown[1]->describe_txt->text(), "Any other kind");
    EXPECT_TRUE(web->sent.empty()) << "the pop-up asks nothing";
}

TEST_F(AwardPopUp, WithoutAnyRecordItShowsEmptyTextsWithTheGoldIconAndLaterTheLastRecordAgain) {
    ASSERT_TRUE(UI().OpenView(award_view::kName));
    ASSERT_EQ(Awards().size(), 1u);
    EXPECT_EQ(Awards()[0]->describe_txt->text(), "");
    EXPECT_EQ(Awards()[0]->coin_txt->text(), "");
    EXPECT_TRUE(Shown(Awards()[0]->gold_tr));
    EXPECT_FALSE(Shown(Awards()[0]->gem_tr));
    // Closing the empty pop-up makes the later count of 2 mean the one from Show plus the one
    // opened by name at index 1.
    UI().CloseView(award_view::kName, Awards()[0]);
    Show(AwardBox::eRewardType::Gem, "gems", "9");
    ASSERT_TRUE(UI().OpenView(award_view::kName));
    ASSERT_EQ(Awards().size(), 2u);
    EXPECT_EQ(Awards()[1]->coin_txt->text(), "9") << "the record stays until the next caller writes it";
}

TEST_F(AwardPopUp, TheEntranceBringsTheHeadlineTextStarsAndThenTheButtonInTheirTurn) {
    Show(AwardBox::eRewardType::Gold, "You received 100!", "100");
    award_view* view = Awards().at(0);
    engine::GameObject* text = view->describe_txt->gameObject();
    EXPECT_EQ(Scale(view->lvUpWord_tr), 0.f);
    EXPECT_EQ(Alpha(view->btnOk_tr), 0.f);
    struct Step {
        double at;
        bool headline, describe, stars;
        // Equal bounds demand an exact alpha; 0.05 to 0.95 accepts any point of the running fade,
        // whatever its easing.
        float buttonFrom, buttonTo;
    };
    // Times from the open: headline from 0.2, text from 0.4, stars from 0.5, the button 0.8 to 1.3.
    const Step steps[] = {{0.15, false, false, false, 0.f, 0.f},
                          {0.45, true, true, false, 0.f, 0.f},
                          {1.0, true, true, true, 0.05f, 0.95f},
                          {1.4, true, true, true, 1.f, 1.f}};
    double now = 0.0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.at);
        // Run takes a span, not a moment, so the steps advance by 0.15, 0.30, 0.55 and 0.40 s.
        Run(s.at - now);
        now = s.at;
        EXPECT_EQ(Scale(view->lvUpWord_tr) > 0.f, s.headline);
        EXPECT_EQ(Scale(text) > 0.f, s.describe);
        EXPECT_EQ(Scale(view->stars_tr) > 0.f, s.stars);
        EXPECT_GE(Alpha(view->btnOk_tr), s.buttonFrom);
        EXPECT_LE(Alpha(view->btnOk_tr), s.buttonTo);
    }
    EXPECT_NEAR(Scale(view->stars_tr), 1.f, 1e-4f);
    const auto* glow = view->startsEffect_img->GetComponent<engine::Graphic>();
    EXPECT_NEAR(glow->color().a, 1.f, 1e-4f);
}

TEST_F(AwardPopUp, TheMaskClosesItBeforeTheButtonHasAppeared) {
    Show(AwardBox::eRewardType::Gold, "You received 100!", "100");
    award_view* view = Awards().at(0);
    // At 0.3 s the button's fade, due from 0.8 s, has not begun.
    Run(0.3);
    Tap(view->maskUI_tr, 0.05f, 0.05f);
    Frame();
    EXPECT_TRUE(Awards().empty());
}

}  // namespace
}  // namespace poke
