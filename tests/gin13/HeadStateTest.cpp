/*
 * Checks how a seat's win and action states choose one badge state, how showing a state places the
 * badge and tints the head, and how the badge's pop runs over time. The fixture builds a bare
 * scene of two images, head and badge, under one root. The choice of state is checked with static
 * calls on a seat value; the look and the pop are checked by handing the two images to SetState,
 * and for the pop by stepping frames after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "client/gin13/HeadState.h"
#include "client/table/WarpPlayer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "tests/ui/UiTestScene.h"

namespace poke {
namespace {

struct HeadBadge : test::UiScene {
    engine::Image* head = nullptr;
    engine::Image* badge = nullptr;
    void SetUp() override {
        UiScene::SetUp();
        auto* root = world.CreateObject("head");
        root->AddComponent<engine::RectTransform>();
        auto* h = world.CreateObject("head_img", root);
        h->AddComponent<engine::RectTransform>();
        head = h->AddComponent<engine::Image>();
        auto* b = world.CreateObject("state_img", root);
        b->AddComponent<engine::RectTransform>();
        badge = b->AddComponent<engine::Image>();
    }
};

TEST_F(HeadBadge, ASeatsBadgeStateLetsAWinOutrankEveryActionAndALeaverShowNone) {
    using S = HeadState::eState;
    using A = ePlayerActionState;
    struct Case {
        ePlayerWinState win;
        A action;
        S state;
    };
    // A win gives eWiner even over eLeaveTable. A loss does not decide by itself: eFail with
    // eDeclared still shows eDeclared, and only the action eLeaveTable turns it to eNone.
    const Case cases[] = {
        {ePlayerWinState::eWin, A::eDroped, S::eWiner},      {ePlayerWinState::eWin, A::eLeaveTable, S::eWiner},
        {ePlayerWinState::eFail, A::eLeaveTable, S::eNone},  {ePlayerWinState::eNone, A::eDroped, S::eDrop},
        {ePlayerWinState::eNone, A::eDeclaring, S::eDeclaring}, {ePlayerWinState::eFail, A::eDeclared, S::eDeclared},
        {ePlayerWinState::eNone, A::eWillDrop, S::eNone},    {ePlayerWinState::eNone, A::eNormal, S::eNone},
    };
    for (const Case& c : cases) {
        WarpPlayer seat;
        seat.mWinState = c.win;
        seat.mActionState(c.action);
        EXPECT_EQ(HeadState::GetPlayerState(seat), c.state)
            << static_cast<int>(c.win) << "/" << static_cast<int>(c.action);
    }
    // eNone and the cast value 9 both give the bare folder, with no picture name after it.
    EXPECT_EQ(HeadState::GetStatePath(S::eNone), "Assets/client_res/ui_atlas/cards/");
    EXPECT_EQ(HeadState::GetStatePath(static_cast<S>(9)), "Assets/client_res/ui_atlas/cards/");
}

TEST_F(HeadBadge, AWinnersBadgeSitsOnTopOfAWhiteHeadAndOtherBadgesOnAGreyOne) {
    HeadState states;
    states.SetState("ann", HeadState::eState::eDrop, head, badge);
    EXPECT_EQ(badge->rectTransform()->anchoredPosition, glm::vec2(0.f, 0.f));
    EXPECT_EQ(head->color(), (engine::Color{0.4f, 0.4f, 0.4f, 1.f}));
    // The same two images carry over from the drop, so this call has to undo the grey tint as well
    // as lift the badge by 70.
    states.SetState("ann", HeadState::eState::eWiner, head, badge);
    EXPECT_EQ(badge->rectTransform()->anchoredPosition, glm::vec2(0.f, 70.f));
    EXPECT_EQ(head->color(), engine::Color::White());
}

TEST_F(HeadBadge, TheBadgePopsFromDoubleSizeAfterATenthAndSettlesAtOne) {
    HeadState states;
    states.SetState("ann", HeadState::eState::eDeclared, head, badge);
    // The steps add up to 0.09 s, still inside the hold, then 0.19 s, while the badge shrinks,
    // then 0.49 s, when it has settled at 1.
    Frame(0.01);
    EXPECT_FLOAT_EQ(badge->rectTransform()->localScale.x, 2.f);
    Run(0.08, 0.01);
    EXPECT_FLOAT_EQ(badge->rectTransform()->localScale.x, 2.f) << "held for a tenth";
    Run(0.1, 0.01);
    EXPECT_LT(badge->rectTransform()->localScale.x, 2.f);
    Run(0.3, 0.01);
    EXPECT_FLOAT_EQ(badge->rectTransform()->localScale.x, 1.f);
    // Nothing is recorded as shown, so the same state pops again.
    states.SetState("ann", HeadState::eState::eDeclared, head, badge);
    Frame(0.01);
    EXPECT_FLOAT_EQ(badge->rectTransform()->localScale.x, 2.f);
}

}  // namespace
}  // namespace poke
