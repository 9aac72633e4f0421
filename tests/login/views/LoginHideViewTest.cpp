/*
 * Checks the waiting spinner that covers a login: when it appears, how it turns, what closes it
 * and what it leaves behind. It listens for the time-out and the close message and keeps both from
 * later subscribers while it is open. Its animations run on the shared tween system, so closing
 * has to stop them and remove the subscriptions.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "client/core/MsgMgr.h"
#include "client/login/views/login_hide_view.h"
#include "client/ui/MultiAnimation.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "tests/login/views/LoginViewsTestScene.h"

namespace poke {
namespace {

// A subscriber that registers after the spinner and counts what reaches it.
struct Later : IMsg {
    int seen = 0;
    bool HandleMsg(int32_t, eMsg, const std::any&) override {
        // Counts a delivery whatever its sender or content; returning false leaves the message to
        // the subscribers after it.
        ++seen;
        return false;
    }
};

struct LoginHideView : test::LoginScene {
    engine::Handle<login_hide_view> OpenSpinner() {
        return engine::Handle<login_hide_view>(Open<login_hide_view>("login_hide_view"));
    }
    // Reads the angle around z, which lies between -180 and 180 degrees. A difference of two
    // readings is right only if the turn does not cross that edge.
    static float TurnDegrees(engine::GameObject* circle) {
        const glm::quat q = engine::RectTransform::Of(circle)->localRotation;
        return glm::degrees(glm::eulerAngles(q).z);
    }
};

TEST_F(LoginHideView, SpinnerStaysInvisibleForAMomentThenTurnsClockwise) {
    auto view = OpenSpinner();
    ASSERT_TRUE(view && view->circle_tr);
    auto* rect = engine::RectTransform::Of(view->circle_tr);
    Run(0.15);
    EXPECT_EQ(rect->localScale.x, 0.f) << "hidden during the first 0.2 s";
    Run(0.1);
    EXPECT_EQ(rect->localScale, glm::vec3(1.f, 1.f, 1.f));
    // If the turn began at 0.2 s, the angle is near -12 degrees here and near -132 after another
    // half second, so it does not cross -180. The tolerance of 4 degrees is what the circle turns
    // in a sixtieth of a second.
    const float before = TurnDegrees(view->circle_tr);
    Run(0.5);  // a third of a turn
    EXPECT_NEAR(TurnDegrees(view->circle_tr) - before, -120.f, 4.f) << "clockwise: the angle falls";
    EXPECT_EQ(view->circle_tr->GetComponent<MultiAnimation>()->HeldCount(), 2u) << "the wait and the turn";
}

TEST_F(LoginHideView, EitherMessageClosesItAndIsKeptFromLaterSubscribers) {
    for (eMsg closing : {eMsg::eHttpSendTimeOut, eMsg::eLoginHideClose}) {
        auto view = OpenSpinner();
        ASSERT_TRUE(view);
        auto later = std::make_shared<Later>();
        // Registered after the spinner, so the spinner gets the message first and can withhold it.
        MsgMgr::Instance().Regist(closing, later.get());
        MsgMgr::Instance().SendMsg(0, closing);
        Frame();
        EXPECT_FALSE(view) << static_cast<int>(closing);
        EXPECT_TRUE(UI().PopViews().empty());
        EXPECT_EQ(later->seen, 0) << "the spinner took it";

        // Gone, it no longer stands in the way.
        MsgMgr::Instance().SendMsg(0, closing);
        EXPECT_EQ(later->seen, 1);
        // The manager was given a raw pointer, so it has to be removed before this round's object
        // is freed.
        MsgMgr::Instance().UnRegist(closing, later.get());
    }
}

TEST_F(LoginHideView, ReleaseUnsubscribesAndStopsTheSpinner) {
    auto view = OpenSpinner();
    ASSERT_TRUE(view);
    EXPECT_EQ(MsgMgr::Instance().SubscriberCount(eMsg::eLoginHideClose), 1);
    EXPECT_EQ(MsgMgr::Instance().SubscriberCount(eMsg::eHttpSendTimeOut), 1);
    // Read while the view is open, since the component goes away with it.
    const size_t held = view->circle_tr->GetComponent<MultiAnimation>()->HeldCount();
    ASSERT_GT(held, 0u) << "the spinner turns";
    // The holder goes with the view: what it held is counted on the tween system.
    const size_t running = engine::TweenManager::Instance().ActiveCount();
    UI().CloseView("login_hide_view", view.Get());
    EXPECT_FALSE(view);
    // Written as a sum because the counts are unsigned: with 5 running and 2 held, 3 must remain.
    EXPECT_EQ(engine::TweenManager::Instance().ActiveCount() + held, running) << "what the spinner held stopped";
    Frame();
    EXPECT_EQ(MsgMgr::Instance().SubscriberCount(eMsg::eLoginHideClose), 0);
    EXPECT_EQ(MsgMgr::Instance().SubscriberCount(eMsg::eHttpSendTimeOut), 0);
}

}  // namespace
}  // namespace poke
