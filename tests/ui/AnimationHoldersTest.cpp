/*
 * Drives the tween holders that sit on game objects and the pop-up animation of a panel. Each test
 * starts tweens, moves time on with Run, and reads what the tweens left in a plain float or in a
 * node's scale. The holder is fetched again by object for nearly every call, so the tests also
 * rely on repeated lookups reaching the same held tween. The flag passed to ShowAni and ClearAni
 * decides whether a held tween jumps to its end or stops where it stands.
 */
#include <gtest/gtest.h>

#include <vector>

#include "client/ui/MultiAnimation.h"
#include "client/ui/PopUIAnimation.h"
#include "client/ui/SingleAnimation.h"
#include "engine/routine/Routines.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/UiTestScene.h"

namespace poke {
namespace {

using poke::MultiAnimation;
using poke::PopUIAnimation;
using poke::SingleAnimation;

struct Animations : test::UiScene {
    float value = 0.f;
    // The tween reads and writes the fixture's own value, so a later tween starts from wherever
    // the earlier one left it.
    engine::Tween ValueTo(float end, double seconds) {
        return engine::Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, seconds);
    }
    // A panel with the content node the pop-up animation moves.
    engine::GameObject* Panel() {
        // The content node has to carry this exact name: ContentScale looks it up by name, and a
        // panel without it is refused further down.
        auto* panel = world.CreateObject("panel");
        panel->AddComponent<engine::RectTransform>();
        world.CreateObject("ViewNode_tr", panel)->AddComponent<engine::RectTransform>();
        return panel;
    }
    static glm::vec3 ContentScale(engine::GameObject* panel) {
        return engine::RectTransform::Of(panel->Find("ViewNode_tr"))->localScale;
    }
};

TEST_F(Animations, SecondTweenOnASingleHolderCompletesOrStopsTheFirst) {
    auto* ob = world.CreateObject("ob");
    int firstDone = 0;
    SingleAnimation::Get(ob).ShowAni(ValueTo(10.f, 1.0).OnComplete([&] { ++firstDone; }), false);
    Run(0.5);
    // True finishes the held tween first: value jumps from its half-way point to 10 and the
    // callback runs once, all before another frame.
    SingleAnimation::Get(ob).ShowAni(ValueTo(-1.f, 5.0), true);
    EXPECT_FLOAT_EQ(value, 10.f);
    EXPECT_EQ(firstDone, 1);

    SingleAnimation::Get(ob).ShowAni(ValueTo(100.f, 1.0).OnComplete([&] { ++firstDone; }), false);
    // No frame has run since the jump, so this is still 10. Two seconds later neither the tween to
    // -1 nor the one to 100 has moved it, and stopping with false has skipped the callback.
    const float before = value;
    SingleAnimation::Get(ob).ShowAni(engine::Tween(), false);  // stops it where it is
    Run(2.0);
    EXPECT_FLOAT_EQ(value, before);
    EXPECT_EQ(firstDone, 1);
}

TEST_F(Animations, HolderOfNoObjectIsInertAndChainedCallsAreSafe) {
    auto t = ValueTo(5.f, 0.5);
    // A null object still yields a reference, so chained calls need no check. The inert holder
    // does not play the tween: after twice its length value is still 0. The multi kind returns a
    // pointer and answers null instead.
    auto& holder = SingleAnimation::Get(nullptr);
    EXPECT_TRUE(holder.IsInert());
    holder.ShowAni(t, true);
    holder.ClearAni(true);
    Run(1.0);
    EXPECT_FLOAT_EQ(value, 0.f);
    EXPECT_EQ(MultiAnimation::Get(nullptr), nullptr);
}

TEST_F(Animations, AskingForTheOtherKindEndsTheHolderAndItsAnimations) {
    auto* ob = world.CreateObject("ob");
    SingleAnimation::Get(ob).ShowAni(ValueTo(10.f, 1.0), false);
    // An object carries one kind of holder at a time. The switch drops the first tween without
    // completing it, so value stays 0 and not 10.
    auto* multi = MultiAnimation::Get(ob);
    ASSERT_NE(multi, nullptr);
    Run(2.0);
    EXPECT_FLOAT_EQ(value, 0.f);
    EXPECT_TRUE(ob->GetComponents<SingleAnimation>().empty());
    EXPECT_EQ(MultiAnimation::Get(ob), multi);
}

TEST_F(Animations, MultiClearCompletesTweensAddedByCompletionCallbacks) {
    auto* ob = world.CreateObject("ob");
    auto* multi = MultiAnimation::Get(ob);
    float other = 0.f;
    multi->ShowAni(ValueTo(3.f, 1.0).OnComplete([&, multi] {
        multi->ShowAni(engine::Tweens::To([&] { return other; }, [&](float v) { other = v; }, 7.f, 1.0),
                       false);
    }),
                   false);
    // Clearing has to go on until nothing is held: completing the first tween sets 3 and its
    // callback adds another, which must be completed to 7 within the same call.
    multi->ClearAni(true);
    EXPECT_FLOAT_EQ(value, 3.f);
    EXPECT_FLOAT_EQ(other, 7.f);
    EXPECT_EQ(multi->HeldCount(), 0u);
}

TEST_F(Animations, DestroyingTheObjectStopsItsAnimation) {
    auto* ob = world.CreateObject("ob");
    SingleAnimation::Get(ob).ShowAni(ValueTo(10.f, 1.0), false);
    Run(0.2);
    const float before = value;
    // Destroying stops the tween 0.2 s in and does not complete it, so value never reaches 10.
    world.Destroy(ob);
    Run(1.0);
    EXPECT_FLOAT_EQ(value, before);
}

TEST_F(Animations, PopUpGrowsInThenFadesAndShrinksOut) {
    auto* panel = Panel();
    int opened = 0, closed = 0;
    ASSERT_TRUE(PopUIAnimation::Instance().OpenAnimation(panel, [&] { ++opened; }).ok());
    // The content is at zero scale before the first frame, so the panel is not seen at full size
    // first.
    EXPECT_EQ(ContentScale(panel), glm::vec3(0.f));
    Run(0.3);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(ContentScale(panel), glm::vec3(1.f));

    ASSERT_TRUE(PopUIAnimation::Instance().CloseAnimation(panel, [&] { ++closed; }).ok());
    Run(0.1);
    // Closing swells the content to 1.2 in the first 0.1 s, and by 0.4 s it has shrunk to 0.5 with
    // the panel's alpha at 0.
    EXPECT_NEAR(ContentScale(panel).x, 1.2f, 1e-3);
    Run(0.3);
    EXPECT_EQ(closed, 1);
    EXPECT_FLOAT_EQ(panel->GetComponent<engine::CanvasGroup>()->alpha, 0.f);
    EXPECT_NEAR(ContentScale(panel).x, 0.5f, 1e-3);
    // After the fade the panel is forgotten: a further close does nothing.
    ASSERT_TRUE(PopUIAnimation::Instance().CloseAnimation(panel, [&] { ++closed; }).ok());
    Run(0.5);
    EXPECT_EQ(closed, 1);
}

TEST_F(Animations, TwoClosesWithinTheFadeBothRunTheirCallbacks) {
    auto* panel = Panel();
    ASSERT_TRUE(PopUIAnimation::Instance().OpenAnimation(panel, nullptr).ok());
    Run(0.3);
    int closed = 0;
    ASSERT_TRUE(PopUIAnimation::Instance().CloseAnimation(panel, [&] { ++closed; }).ok());
    Run(0.1);
    // This second close comes 0.1 s into the first. The panel is still known then, so both
    // callbacks are kept.
    ASSERT_TRUE(PopUIAnimation::Instance().CloseAnimation(panel, [&] { ++closed; }).ok());
    Run(0.5);
    EXPECT_EQ(closed, 2);
}

TEST_F(Animations, PanelWithoutContentOrNeverOpenedIsRefusedOrIgnored) {
    auto* bare = world.CreateObject("bare");
    EXPECT_FALSE(PopUIAnimation::Instance().OpenAnimation(bare, nullptr).ok());
    auto* panel = Panel();
    int closed = 0;
    // Closing a panel that was never opened reports success yet drops the callback, so ok() does
    // not promise that the callback will run.
    ASSERT_TRUE(PopUIAnimation::Instance().CloseAnimation(panel, [&] { ++closed; }).ok());
    Run(0.5);
    EXPECT_EQ(closed, 0);
}

}  // namespace
}  // namespace poke
