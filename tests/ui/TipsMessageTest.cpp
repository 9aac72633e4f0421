/*
 * Opens toasts through TipsMessage and follows the single bar that shows them, frame by frame, in
 * a test scene. A toast waits in the queue, slides down in about 0.4 s, rests for its own number
 * of seconds, slides out in 0.3 s and only then leaves the queue. Most waits below are sums of
 * those three parts. The fixture reads state from the TipsMessage singleton and the bar it owns,
 * and the sounds list shows which toasts and clicks took effect.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/ui/TipsMessage.h"
#include "client/ui/UIManager.h"
#include "client/ui/tips_msg.h"
#include "client/ui/top_view.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIScreen.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"
#include "tests/ui/UiTestScene.h"

namespace poke {
namespace {

using poke::TipsMessage;

struct Toasts : test::UiScene {
    static TipsMessage& Tips() { return TipsMessage::Instance(); }
    static poke::tips_msg* Bar() { return Tips().Bar(); }
    // Gives an empty string both when there is no bar and when the bar is idle.
    static std::string Showing() {
        auto* item = Bar() ? Bar()->CurItem() : nullptr;
        return item ? item->tipsContent : "";
    }
    static size_t Bars() {
        auto* top = UI().TopView();
        return top ? top->gameObject()->GetComponentsInChildren<poke::tips_msg>(true).size() : 0;
    }
    // 0 is the resting place; a positive value means the bar is shifted up, as far as
    // TransHeight() when hidden.
    static float NodeY() { return engine::RectTransform::Of(Bar()->ViewNode())->localPosition().y; }
    // The background's rectangle in screen pixels (y up from the bottom): {bottom, top}.
    static std::pair<float, float> BarOnScreen() {
        auto* canvas = UI().TopView()->gameObject()->GetComponent<engine::Canvas>();
        // The root transform is brought up to date first, as the corners are read in world space
        // and depend on it.
        canvas->UpdateRootTransform();
        auto corners = engine::RectTransform::Of(Bar()->bg_img->gameObject())->GetWorldCorners();
        // Start values beyond any screen coordinate, so the first corner replaces both.
        float bottom = 1e9f, top = -1e9f;
        for (auto& c : corners) {
            float y = engine::RectTransformUtility::WorldToScreenPoint(canvas->worldCamera.Get(), c).value().y;
            bottom = std::min(bottom, y);
            top = std::max(top, y);
        }
        return {bottom, top};
    }
};

TEST_F(Toasts, ShownOneAtATimeInOrderAndDuplicatesDropped) {
    TipsMessage::Open("A", 1.f);
    Frame();
    EXPECT_EQ(Showing(), "A");
    EXPECT_EQ(Bar()->content_txt->text(), "A");
    TipsMessage::Open("B", 1.f);
    TipsMessage::Open("A", 1.f);
    // "A" still counts while it is on screen, so the second "A" is a duplicate and only "B" is
    // added.
    EXPECT_EQ(Tips().Queue().size(), 2u);
    Run(0.4 + 1.0 + 0.3);
    EXPECT_EQ(Showing(), "B");
    EXPECT_EQ(sounds, (std::vector<int>{21, 21}));
    Run(2.0);
    EXPECT_TRUE(Tips().Queue().empty());
    // Duplicates are matched against the queue alone, so a finished text is accepted again.
    TipsMessage::Open("A", 1.f);  // asked again after it slid out
    Frame();
    EXPECT_EQ(Showing(), "A");
}

TEST_F(Toasts, SlidesInCountsItsSecondsFromTheEndOfTheSlideThenSlidesOut) {
    TipsMessage::Open("five", 5.f);
    Frame();
    const float hidden = Bar()->TransHeight();
    EXPECT_GT(hidden, 0.f);
    Run(0.3);
    EXPECT_FALSE(Bar()->CurItem()->waitStart);
    Run(0.2);
    EXPECT_TRUE(Bar()->CurItem()->waitStart);
    EXPECT_FLOAT_EQ(NodeY(), 0.f);
    // 5.5 s have now run. The rest began near 0.4 s and ends near 5.4 s, so the bar is still
    // sliding out. Had the seconds counted from opening, it would have been gone by 5.3 s.
    Run(5.0);
    ASSERT_NE(Bar()->CurItem(), nullptr);
    Run(0.3);
    EXPECT_EQ(Bar()->CurItem(), nullptr);
    EXPECT_TRUE(Tips().Queue().empty());
    EXPECT_FLOAT_EQ(NodeY(), hidden);
    EXPECT_FALSE(Bar()->ViewNode()->activeSelf());
}

TEST_F(Toasts, RestsFlushUnderTheTopEdgeAndSlidesWhollyOffScreen) {
    const float screenTop = static_cast<float>(engine::UIScreen::height());
    TipsMessage::Open("where", 1.f);
    Frame();
    const float height = Bar()->TransHeight();
    Run(0.5);
    ASSERT_TRUE(Bar()->CurItem()->waitStart);
    EXPECT_FLOAT_EQ(NodeY(), 0.f);
    auto [restBottom, restTop] = BarOnScreen();
    EXPECT_NEAR(restTop, screenTop, 0.5f);
    EXPECT_NEAR(restBottom, screenTop - height, 0.5f);
    // 1.8 s in total, just past the 0.4 + 1.0 + 0.3 s of a one-second toast.
    Run(1.3);
    ASSERT_EQ(Bar()->CurItem(), nullptr);
    EXPECT_FLOAT_EQ(NodeY(), height);
    auto [goneBottom, goneTop] = BarOnScreen();
    EXPECT_GE(goneBottom, screenTop - 0.5f);
    EXPECT_GT(goneTop, goneBottom);
}

TEST_F(Toasts, CloseButtonDuringTheSlideInEndsTheToastAtOnce) {
    TipsMessage::Open("bye", 5.f);
    Run(0.2);
    const float midway = NodeY();
    EXPECT_GT(midway, 0.f);
    // The close button adds sound 2 after the 21 of the toast appearing.
    Click(Bar()->btnClose_tr.Get());
    EXPECT_EQ(sounds, (std::vector<int>{21, 2}));
    Frame();
    EXPECT_GT(NodeY(), midway);  // heading back up from where it was
    // Enough for the slide out alone; the 5 s of rest are skipped.
    Run(0.3);
    EXPECT_TRUE(Tips().Queue().empty());
}

TEST_F(Toasts, TutorialFilterReachesTheCloseButton) {
    TipsMessage::Open("held", 5.f);
    Run(0.5);
    // An empty list lets no click through.
    OnlyClicks({});
    Click(Bar()->btnClose_tr.Get());
    EXPECT_TRUE(Bar()->CurItem()->waitStart);  // dropped: still counting
    OnlyClicks({Bar()->btnClose_tr.Get()});
    Click(Bar()->btnClose_tr.Get());
    EXPECT_FALSE(Bar()->CurItem()->waitStart);
    // The dropped click left no sound, so there is one 2 for two clicks.
    EXPECT_EQ(sounds, (std::vector<int>{21, 2}));
}

TEST_F(Toasts, ClosingAllViewsDropsWaitingToastsAndTheBar) {
    TipsMessage::Open("A", 5.f);
    TipsMessage::Open("B", 5.f);
    Frame();
    // A handle turns false once its object is gone, where a raw pointer would dangle.
    engine::Handle<poke::tips_msg> bar(Bar());
    UI().CloseAll();
    Frame();
    EXPECT_TRUE(Tips().Queue().empty());
    EXPECT_FALSE(bar);
    TipsMessage::Open("C", 1.f);
    Frame();
    EXPECT_EQ(Showing(), "C");
    EXPECT_EQ(Bars(), 1u);
}

TEST_F(Toasts, BarIsReusedWhileTheTopViewIsHidden) {
    TipsMessage::Open("A", 1.f);
    UI().HideAll();
    TipsMessage::Open("B", 1.f);
    TipsMessage::Open("C", 1.f);
    // "B" and "C" were opened under a hidden top view and must still find the existing bar instead
    // of making their own.
    EXPECT_EQ(Bars(), 1u);
    UI().RecoverAllWhenCancelInvite();
    // Three one-second toasts, each taking 0.4 + 1.0 + 0.3 s.
    Run(3 * 1.7);
    EXPECT_TRUE(Tips().Queue().empty());
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 21), 3);
}

TEST_F(Toasts, ChildRootCoversTheWholeTopView) {
    auto* top = dynamic_cast<poke::top_view*>(UI().GetTopView());
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(UI().GetTopView(), top);  // one top view
    auto* rt = top->GetNewChildRoot("layer");
    EXPECT_EQ(rt->gameObject()->parent(), top->gameObject());
    // Anchors at opposite corners with no size difference make the child follow its parent's size.
    EXPECT_EQ(rt->anchorMin, glm::vec2(0.f, 0.f));
    EXPECT_EQ(rt->anchorMax, glm::vec2(1.f, 1.f));
    EXPECT_EQ(rt->sizeDelta, glm::vec2(0.f, 0.f));
}

}  // namespace
}  // namespace poke
