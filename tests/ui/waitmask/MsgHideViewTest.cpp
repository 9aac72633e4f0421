/*
 * Checks the waiting mask, a single shared view that parts of the client request by key. SetShow
 * records or clears one requester's want; the object is active while a want remains, but it is
 * drawn only after about half a second. Run advances the scene's time, and a want that is not
 * renewed lapses after fifteen seconds. Called from a worker thread, SetShow only records the
 * change, and the object follows when the main thread drains its queued actions.
 */
#include <gtest/gtest.h>

#include <thread>

#include "client/core/MainThreadActionHandle.h"
#include "client/ui/MsgHideView.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIScreen.h"
#include "engine/ui/widgets/Text.h"
#include "tests/ui/UiTestScene.h"

namespace poke {
namespace {

using poke::MsgHideView;

struct WaitMask : test::UiScene {
    void SetUp() override {
        UiScene::SetUp();
        MsgHideView::Create();
        ASSERT_NE(MsgHideView::Instance(), nullptr);
    }
    // Active and Drawn are separate states: just after a request the object is active but not yet
    // drawn.
    static bool Active() { return MsgHideView::Instance()->gameObject()->activeSelf(); }
    static bool Drawn() { return MsgHideView::Instance()->IsDrawn(); }
};

TEST_F(WaitMask, CreatedOnceAboveEveryLayerAndHidden) {
    auto* first = MsgHideView::Instance();
    MsgHideView::Create();
    EXPECT_EQ(MsgHideView::Instance(), first);
    EXPECT_EQ(first->gameObject()->GetComponent<engine::Canvas>()->sortingOrder, 25000);
    EXPECT_FALSE(Active());
}

TEST_F(WaitMask, ShowsWhileAnyRequesterWantsIt) {
    MsgHideView::SetShow("httpRes", "httpRes", true);
    MsgHideView::SetShow("loginProcess", "loginHide", true);
    EXPECT_TRUE(Active());
    EXPECT_FALSE(Drawn());
    Run(0.6);
    EXPECT_TRUE(Drawn());
    // The first argument names the requester. Clearing httpRes leaves the want of loginProcess, so
    // the mask stays until that one is cleared too.
    MsgHideView::SetShow("httpRes", "httpRes", false);
    EXPECT_TRUE(Active());
    MsgHideView::SetShow("loginProcess", "loginHide", false);
    EXPECT_FALSE(Active());
    EXPECT_FALSE(Drawn());
    EXPECT_EQ(MsgHideView::Instance()->mInfo_->text(), "");
}

TEST_F(WaitMask, RequestersInfoStaysWithItsEntryAndIsNeverShown) {
    auto info = [] { return MsgHideView::Instance()->mInfo_->text(); };
    // The texts the connections and the login pass: internal names, not for the player.
    MsgHideView::SetShow("LobbyNet_____buildConnect1.16", "LobbyNet_____buildConnect1.16", true);
    MsgHideView::SetShow("LobbyNet_____", "webSoket", true);
    Run(0.6);
    ASSERT_TRUE(Drawn());
    EXPECT_EQ(info(), "");
    // The key alone picks the entry to clear; the empty info does not have to match the text it
    // was set with.
    MsgHideView::SetShow("LobbyNet_____buildConnect1.16", "", false);
    MsgHideView::SetShow("loginProcess", "loginHide", true);
    Run(1.1);  // past a re-check with another requester holding the mask
    EXPECT_EQ(info(), "");
    EXPECT_EQ(MsgHideView::ShownInfo(), "webSoket") << "kept with its entry";
    // A later request with another info leaves the first one kept.
    MsgHideView::SetShow("LobbyNet_____", "other", true);
    EXPECT_EQ(MsgHideView::ShownInfo(), "webSoket");
    MsgHideView::SetShow("LobbyNet_____", "", false);
    MsgHideView::SetShow("loginProcess", "", false);
    EXPECT_FALSE(Active());
    EXPECT_EQ(info(), "");
}

TEST_F(WaitMask, RequestAnsweredWithinHalfASecondDrawsNothing) {
    MsgHideView::SetShow("changeOri", "changeOri", true);
    Run(0.4);
    MsgHideView::SetShow("changeOri", "changeOri", false);
    // Runs well past the half second, so a draw that had only been delayed and not cancelled would
    // show up here.
    Run(1.0);
    EXPECT_FALSE(Drawn());
    EXPECT_FALSE(Active());
}

TEST_F(WaitMask, ForgottenWantLapsesAfterFifteenSecondsAndSettingAgainRestartsIt) {
    MsgHideView::SetShow("kycInfo", "kycInfo", true);
    Run(10.0);
    MsgHideView::SetShow("kycInfo", "kycInfo", true);
    // The second set at 10 s moves the end from 15 s to 25 s. At 24 s the mask is still active,
    // which it would not be under the first deadline, and at 26 s it is gone.
    Run(14.0);
    EXPECT_TRUE(Active());
    Run(2.0);  // 15 s after the last set, plus at most one re-check
    EXPECT_FALSE(Active());
}

TEST_F(WaitMask, HintSizeFollowsTheOrientation) {
    struct Case {
        int w, h, fontSize;
    };
    for (Case c : {Case{1280, 720, 20}, Case{720, 1280, 40}}) {
        // The size is set before the request, and the want is cleared at the end of the pass, so
        // the second orientation gets a fresh show.
        engine::UIScreen::SetSize(c.w, c.h);
        MsgHideView::SetShow("addcash", "", true);
        Run(0.6);
        EXPECT_EQ(MsgHideView::Instance()->mTips_->fontSize(), c.fontSize) << c.w << "x" << c.h;
        MsgHideView::SetShow("addcash", "", false);
    }
}

TEST_F(WaitMask, WorkerRequestOnlyRecordsAndTheMainThreadShows) {
    std::thread worker([] { MsgHideView::SetShow("lobby", "webSoket", true); });
    // Joining first means the worker's call has finished, so what is still pending waits only for
    // the main thread.
    worker.join();
    EXPECT_TRUE(MsgHideView::AnyWants());
    EXPECT_FALSE(Active());  // no scene object touched off the main thread
    EXPECT_GE(poke::MainThreadActionHandle::PendingCount(), 1u);
    poke::MainThreadActionHandle::Drain();
    EXPECT_TRUE(Active());

    std::thread clearer([] { MsgHideView::SetShow("lobby", "webSoket", false); });
    clearer.join();
    // Clearing takes the same path as showing: the mask stays up until the next drain.
    EXPECT_TRUE(Active());
    poke::MainThreadActionHandle::Drain();
    EXPECT_FALSE(Active());
}

}  // namespace
}  // namespace poke
