/*
 * Drives the rating pop-up through taps and checks what reaches the player and the recorded
 * network: the lit stars, the toast, the sounds and the star message. Most tests begin with
 * OpenRating, which lets the opening animation finish and clears the recorded sounds and messages,
 * so that later expectations count only the test's own taps. Sending and closing both destroy the
 * view, which is why those tests watch it through a handle and run a frame before looking. A final
 * test without the scene checks the feedback model's initial state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/glue/startup/FeedBackModel.h"
#include "client/core/CompositeFormat.h"
#include "client/settings/feedback_view.h"
#include "client/ui/NumberShow.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/InputField.h"
#include "role.pb.h"
#include "tests/settings/help/HelpScene.h"

namespace poke {
namespace {

struct FeedbackView : test::HelpScene {
    feedback_view* OpenRating() {
        feedback_view* view = Open<feedback_view>(feedback_view::kName);
        // Half a second covers the 0.1 s wait and the growth, which the first test finds complete
        // at 0.45 s.
        Run(0.5);  // the panel has grown in
        sounds.clear();
        web->sent.clear();
        return view;
    }
    static std::vector<bool> Lit(feedback_view* view) {
        std::vector<bool> lit;
        // Star widgets are indexed from 1, the result from 0: lit[0] is star 1. A colour that is
        // neither of the two known ones fails the test rather than passing as unlit.
        for (int i = 1; i <= feedback_view::kStars; ++i) {
            const engine::Color c = view->mStarTop_[static_cast<size_t>(i)]->color();
            EXPECT_TRUE(c == engine::Color::White() || c == feedback_view::mTranseCol_) << i;
            lit.push_back(c == engine::Color::White());
        }
        return lit;
    }
};

TEST_F(FeedbackView, ThePanelGrowsInAndShowsTheReward) {
    feedback_view* view = Open<feedback_view>(feedback_view::kName);
    ASSERT_NE(view, nullptr);
    auto* panel = engine::RectTransform::Of(view->root_tr);
    EXPECT_EQ(panel->localScale.x, 0.f);
    Run(0.1);
    EXPECT_LT(panel->localScale.x, 0.05f) << "it waits 0.1 s";
    Run(0.35);
    EXPECT_FLOAT_EQ(panel->localScale.x, 1.f);
    const std::string reward = NumberShow::GetShowNumber(int64_t{singleValue::GetInt("RATE_REWARD")}, true, false);
    EXPECT_EQ(Text(view->award_txt), CompositeFormat(Localization::GetStr("LOBBY_STATS_4"), {reward}));
    // The comparison above would also hold if the text had no place for the number; this proves
    // the reward is really shown.
    EXPECT_NE(Text(view->award_txt).find(reward), std::string::npos);
    EXPECT_EQ(Lit(view), std::vector<bool>(5, false));
}

TEST_F(FeedbackView, SendIsRefusedWithItsTipUntilAStarIsChosen) {
    feedback_view* view = OpenRating();
    ASSERT_NE(view, nullptr);
    Tap(view->mOkBtn_->mOb());
    EXPECT_TRUE(Toasted(Localization::GetStr("LOBBY_TIPS_1")));
    // Guards the toast check: if the lookup merely returned the key, both sides would match
    // without any real text.
    EXPECT_NE(Localization::GetStr("LOBBY_TIPS_1"), "LOBBY_TIPS_1");
    EXPECT_TRUE(web->sent.empty());
    EXPECT_TRUE(sounds.empty()) << "no click sound while disabled";
    EXPECT_NE(UI().PopViews().size(), 0u);
}

// The last star chosen counts; the comment goes as typed, and an empty one
// as a present empty text.
TEST_F(FeedbackView, TheLastStarChosenIsSentWithTheCommentAndThePopUpCloses) {
    struct Case {
        std::vector<int> taps;
        std::string comment;
    };
    // Going from 3 down to 1 must put out stars 2 and 3, and going from 2 up to 4 must light four.
    // The 512-character comment must arrive whole.
    const std::vector<Case> cases = {
        {{3, 1}, ""},
        {{5}, "Great game, more tables please!"},
        {{2, 4}, std::string(512, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.comment.size());
        feedback_view* view = OpenRating();
        ASSERT_NE(view, nullptr);
        // The view is destroyed after sending, so a plain pointer could not be tested afterwards;
        // the handle turns false instead.
        engine::Handle<feedback_view> held(view);
        for (int star : c.taps) Tap(view->mStarIdx_[static_cast<size_t>(star)]);
        std::vector<bool> lit(5, false);
        // Lights the stars up to the last one tapped: taps 3, 1 give only lit[0], taps 2, 4 give
        // lit[0] to lit[3].
        for (int i = 0; i < c.taps.back(); ++i) lit[static_cast<size_t>(i)] = true;
        EXPECT_EQ(Lit(view), lit);
        view->mInput_->SetText(c.comment);
        Tap(view->mOkBtn_->mOb());
        ASSERT_EQ(web->Count(eMsgId::CMD_C2S_ROLE_STAR), 1u);
        role::C2SStar sent;
        ASSERT_TRUE(sent.ParseFromString(web->sent.back().body));
        EXPECT_EQ(sent.star(), c.taps.back());
        EXPECT_TRUE(sent.has_msg()) << "present even when empty";
        EXPECT_EQ(sent.msg(), c.comment);
        // One sound in total, although stars were tapped too: choosing a star is silent and only
        // the send button clicks.
        EXPECT_EQ(sounds, std::vector<int>{feedback_view::kButtonSound});
        Frame();
        EXPECT_FALSE(held) << "one rating an opening";
    }
}

TEST_F(FeedbackView, CloseSendsNothing) {
    feedback_view* view = OpenRating();
    ASSERT_NE(view, nullptr);
    engine::Handle<feedback_view> held(view);
    // A star is chosen first, so sending would be allowed and the empty record below is due to
    // closing alone.
    Tap(view->mStarIdx_[4]);
    Tap(view->btnClose_tr);
    EXPECT_EQ(sounds, std::vector<int>{feedback_view::kCloseSound});
    Frame();
    EXPECT_FALSE(held);
    EXPECT_TRUE(web->sent.empty());
}

// Uses the shared singleton without any reset, so it relies on no earlier test in the same process
// having changed mTimes.
TEST(FeedBackModelTest, IsAFirstTimeModelThatConsumesNothing) {
    FeedBackModel& model = FeedBackModel::Instance();
    EXPECT_EQ(model.mTimes, 0);
    EXPECT_TRUE(model.isFirstTimeCreate());
    EXPECT_FALSE(model.HandleMsg(0, eMsg::eRefreshHeadInfo, {}));
}

}  // namespace
}  // namespace poke
