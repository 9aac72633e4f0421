/*
 * Tests the path of the Android back key, from an injected Escape press through the poller
 * component to the chain of registered handlers and on to the quit box. Handlers register by
 * pointer with AndroidBackInvoke, and DoBack asks them until one returns true.
 * AndroidBackMessageBox is made on demand under the UI camera, and closing it gives up its place
 * as the instance. The chain is static and outlives a test, so handlers on the stack are
 * unregistered or rely on being skipped once destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/bridge/AndroidBackCheck.h"
#include "client/bridge/AndroidBackInvoke.h"
#include "client/bridge/AndroidBackMessageBox.h"
#include "client/core/GlobalData.h"
#include "client/core/IMsg.h"
#include "client/core/SingleBase.h"
#include "engine/platform/Application.h"
#include "engine/ui/Input.h"
#include "engine/ui/widgets/Text.h"
#include "tests/ui/UiTestScene.h"

namespace poke {
namespace {

// A handler that records when it is asked and answers as told.
struct Handler : IMsg {
    std::string name;
    bool consume;
    // Borrowed from the test and shared by several handlers, which is what records the order
    // between them.
    std::vector<std::string>* asked;
    Handler(std::string n, bool c, std::vector<std::string>* a) : name(std::move(n)), consume(c), asked(a) {}
    bool HandleMsg(int32_t, eMsg ms, const std::any&) override {
        // Only the back message is noted, but the told answer is returned for any message.
        if (ms == eMsg::eAndroidBack) asked->push_back(name);
        return consume;
    }
};

struct BackKey : test::UiScene {
    void SetUp() override {
        UiScene::SetUp();
        // The UI camera where the confirm box looks for it.
        auto* config = world.CreateObject("SceneConfig");
        // Moves the canvas so that the camera is found at SceneConfig/UGUI/UICamera.
        world.FindObject("UGUI")->SetParent(config);
        // Clears a quit request left by an earlier test, as the request is process-wide.
        engine::Application::ResetState();
    }
    void TearDown() override {
        engine::Application::ResetState();
        UiScene::TearDown();
    }
};

TEST_F(BackKey, TheChainAsksTheNewestFirstOnceEachUntilOneConsumes) {
    std::vector<std::string> asked;
    // The newer one declines and the older one consumes, so both are asked only if the chain goes
    // on after a refusal.
    Handler older("older", true, &asked), newer("newer", false, &asked);
    AndroidBackInvoke::Regist(&older);
    AndroidBackInvoke::Regist(&newer);
    AndroidBackInvoke::Regist(&newer);  // once only
    AndroidBackInvoke::Regist(nullptr);
    EXPECT_TRUE(AndroidBackInvoke::DoBack());
    EXPECT_EQ(asked, (std::vector<std::string>{"newer", "older"}));

    asked.clear();
    {
        // Registered last and willing to consume: if it were still asked, its name would come
        // first and DoBack would return true.
        Handler gone("gone", true, &asked);
        AndroidBackInvoke::Regist(&gone);
    }  // destroyed without unregistering: skipped
    AndroidBackInvoke::Unregist(&older);
    // With the consuming handler unregistered, the one left declines and the press stays
    // unhandled.
    EXPECT_FALSE(AndroidBackInvoke::DoBack());
    EXPECT_EQ(asked, (std::vector<std::string>{"newer"}));
}

TEST_F(BackKey, TheQuitBoxShowsBothButtonsAndOkQuits) {
    AndroidBackMessageBox* box = AndroidBackMessageBox::Instance();
    ASSERT_NE(box, nullptr);
    box->SetQuitData();
    EXPECT_EQ(box->title_txt->text(), "QUIT_GAME_01") << "no language loaded: keys show as themselves";
    EXPECT_TRUE(box->OkBtn_tr->activeSelf());
    EXPECT_TRUE(box->NoBtn_tr->activeSelf()) << "the cancel label is looked up too";
    EXPECT_EQ(box->OkBtn_txt->text(), "SHARED_9");
    EXPECT_EQ(box->NoBtn_txt->text(), "SHARED_10");
    EXPECT_EQ(AndroidBackMessageBox::Instance(), box) << "a second press fills the same box";

    Click(box->OkBtn_tr);
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    EXPECT_EQ(AndroidBackMessageBox::Current(), nullptr) << "no longer the instance while it fades";
    // Pressing again during the fade has to make a new box, not refill the one that is going away.
    AndroidBackMessageBox* next = AndroidBackMessageBox::Instance();
    EXPECT_NE(next, box);
}

TEST_F(BackKey, AnEmptyCancelLabelShowsOkAloneAndTheBackdropStillCancels) {
    int cancelled = 0;
    AndroidBackMessageBox* box = AndroidBackMessageBox::Instance();
    ASSERT_NE(box, nullptr);
    // No action is given for OK; the counter is the cancel action, which the backdrop has to run
    // even though the cancel button is hidden.
    box->SetData("T", "C", "OK", "", nullptr, [&] { ++cancelled; });
    EXPECT_FALSE(box->NoBtn_tr->activeSelf());
    Click(box->back_tr);
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(engine::Application::IsQuitRequested());
}

TEST_F(BackKey, WithoutAUiCameraNoBoxIsMade) {
    world.Destroy(world.FindObject("SceneConfig/UGUI/UICamera"));
    // The frame lets the destruction take effect before the box looks for its camera.
    Frame();
    EXPECT_EQ(AndroidBackMessageBox::Instance(), nullptr);
}

TEST_F(BackKey, EscapeWithNoViewOpenReachesTheChain) {
    std::vector<std::string> asked;
    Handler entry("entry", true, &asked);
    AndroidBackInvoke::Regist(&entry);
    world.CreateObject("poller")->AddComponent<AndroidBackCheck>();
    // Press and release both arrive before the one frame, so a quick tap within a frame must still
    // count as a press.
    engine::Input::InjectKey(engine::KeyCode::Escape, true);
    engine::Input::InjectKey(engine::KeyCode::Escape, false);
    Frame();
    EXPECT_EQ(asked, (std::vector<std::string>{"entry"}));
    AndroidBackInvoke::Unregist(&entry);
}

// The application entry's handler: the quit confirmation.
struct QuitEntry : IMsg {
    bool HandleMsg(int32_t, eMsg ms, const std::any&) override {
        if (ms != eMsg::eAndroidBack) return false;
        AndroidBackMessageBox* box = AndroidBackMessageBox::Instance();
        // Without a box there is nothing to show, so the press is not consumed and the chain may
        // go on.
        if (!box) return false;
        box->SetQuitData();
        return true;
    }
};

TEST_F(BackKey, AfterALogoutEscapeWithNoViewOpenStillReachesTheEntrysQuitBox) {
    QuitEntry entry;
    AndroidBackInvoke::Regist(&entry);  // at start, once for the run
    world.CreateObject("poller")->AddComponent<AndroidBackCheck>();
    // The handler is registered once, outside the loop, so each round depends on the chain
    // surviving the release. The second round shows that it survives more than one.
    for (int logout = 0; logout < 2; ++logout) {
        SCOPED_TRACE(logout);
        SingleBase::ReleaseAll();  // what a logout releases, the global data among it
        EXPECT_EQ(GlobalData::Instance().Count(), 0u);
        engine::Input::InjectKey(engine::KeyCode::Escape, true);
        engine::Input::InjectKey(engine::KeyCode::Escape, false);
        Frame();
        AndroidBackMessageBox* box = AndroidBackMessageBox::Current();
        ASSERT_NE(box, nullptr) << "the back key no longer reaches the entry";
        EXPECT_EQ(box->title_txt->text(), "QUIT_GAME_01");
        // Closing gives up the instance, so the box found in the next round must come from that
        // round's press.
        box->Close();
        Frame();
    }
    AndroidBackInvoke::Unregist(&entry);
}

}  // namespace
}  // namespace poke
