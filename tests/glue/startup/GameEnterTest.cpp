#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "client/bridge/AndroidBackInvoke.h"
#include "client/bridge/AndroidBackMessageBox.h"
#include "client/core/MsgMgr.h"
#include "client/glue/startup/GameEnter.h"
#include "client/glue/startup/SystemSetting.h"
#include "engine/device/DeviceQuality.h"
#include "engine/device/DeviceScreen.h"
#include "engine/platform/Settings.h"
#include "engine/ui/widgets/Text.h"
#include "tests/ui/UiTestScene.h"

namespace poke {
namespace {

struct RecordingStarter : ILoginStarter {
    std::vector<int> started;
    void Login(int type) override { started.push_back(type); }
};

// The login screen, as a view that opens by name.
struct LoginViewForTest : UIBase {};

struct StartUp : test::UiScene {
    std::shared_ptr<RecordingStarter> starter = std::make_shared<RecordingStarter>();
    int luaStarts = 0;

    void SetUp() override {
        UiScene::SetUp();
        auto* config = world.CreateObject("SceneConfig");
        world.FindObject("UGUI")->SetParent(config);
        bareViews.insert("login_view");
        UIManager::RegisterView<LoginViewForTest>("login_view");
        for (const char* key : {"anti", "LASTLOGIN"}) engine::Settings::DeleteKey(key);
        GameEnter::SetLoginStarter(starter);
    }
    void TearDown() override {
        GameEnter::SetLoginStarter(nullptr);
        for (const char* key : {"anti", "LASTLOGIN"}) engine::Settings::DeleteKey(key);
        UiScene::TearDown();
    }
    GameEnter* Launch(PublishType kind = PublishType::MobileLocal) {
        GameEnter::Hooks hooks;
        hooks.startLua = [this] {
            ++luaStarts;
            return true;
        };
        return GameEnter::LaunchMainLogic(kind, 5, std::move(hooks));
    }
};

TEST(GameEnterScreen, TheHeightIsCappedAt1080KeepingTheAspectRoundedDownToEven) {
    struct Case {
        GameEnter::Size in, out;
    };
    for (const Case& c : {Case{{2400, 1440}, {1800, 1080}}, Case{{2340, 1081}, {2336, 1080}},
                          Case{{1920, 1080}, {1920, 1080}}, Case{{3120, 1440}, {2340, 1080}}})
        EXPECT_EQ(GameEnter::CappedScreen(c.in), c.out) << c.in.width << " x " << c.in.height;
}

TEST_F(StartUp, TheEntryCapsTheScreenAndKeepsTheSizeItFound) {
    engine::DeviceScreen::SetSizeForTests(2400, 1440);
    Launch();
    EXPECT_EQ(GameEnter::ScreenSize(), (GameEnter::Size{2400, 1440}));
    const auto now = engine::DeviceScreen::CurrentSize();
    EXPECT_EQ(now.width, 1800);
    EXPECT_EQ(now.height, 1080);
    EXPECT_EQ(engine::DeviceQuality::VSyncCount(), 0);
    EXPECT_FALSE(engine::DeviceQuality::Shadows());
}

TEST_F(StartUp, AntiAliasingFollowsTheCoresUnlessAStoredSwitchSaysOtherwise) {
    struct Case {
        int cores;
        int stored;  // -1: none
        int samples;
    };
    for (const Case& c : {Case{8, -1, 2}, Case{7, -1, 0}, Case{8, 0, 0}, Case{2, 1, 2}}) {
        engine::Settings::DeleteKey("anti");
        if (c.stored >= 0) engine::Settings::SetInt("anti", c.stored);
        SystemSetting::StaticRelease();
        engine::DeviceQuality::SetProcessorCountForTests(c.cores);
        GameEnter* enter = Launch();
        EXPECT_EQ(engine::DeviceQuality::AntiAliasing(), c.samples) << c.cores << " cores, stored " << c.stored;
        EXPECT_EQ(engine::Settings::GetInt("anti", -1), c.samples ? 1 : 0) << "the switch is stored";
        world.Destroy(enter->gameObject());
        Frame();
    }
}

TEST_F(StartUp, AStoredNonGuestLoginStartsItsRouteElseTheLoginViewOpens) {
    struct Case {
        const char* stored;  // nullptr: none
        std::vector<int> started;
        bool view;
    };
    for (const Case& c : {Case{"eGoogle", {1}, false}, Case{"eGuist", {}, true}, Case{nullptr, {}, true},
                          Case{"eNobody", {}, true}}) {
        starter->started.clear();
        UI().CloseAll();
        if (c.stored)
            engine::Settings::SetString("LASTLOGIN", c.stored);
        else
            engine::Settings::DeleteKey("LASTLOGIN");
        GameEnter::AutoLogin();
        EXPECT_EQ(starter->started, c.started) << (c.stored ? c.stored : "none");
        EXPECT_EQ(UI().CachedView("login_view") != nullptr || UI().CurNormalView() != nullptr, c.view)
            << (c.stored ? c.stored : "none");
    }
}

TEST_F(StartUp, TheBundleBuildWaitsForItsBundlesAndStartsTheStepsOnce) {
    GameEnter* enter = Launch(PublishType::MobileAssetBundle);
    // The bundle manager posts its own message from a routine, in a later frame.
    EXPECT_TRUE(enter->WaitingForBundles());
    EXPECT_EQ(enter->NextStep(), -1) << "no step before the bundles are open";
    EXPECT_EQ(luaStarts, 0);
    MsgMgr::Instance().SendMsg(0, eMsg::eUpdateResAndLoadRes);
    EXPECT_GE(enter->NextStep(), 1) << "step 0 runs during the message";
    EXPECT_EQ(luaStarts, 1);
    MsgMgr::Instance().SendMsg(0, eMsg::eUpdateResAndLoadRes);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(luaStarts, 1) << "a second message does not restart the steps";
    EXPECT_EQ(enter->NextStep(), 4);
}

TEST_F(StartUp, TheEntryAnswersTheBackKeyWithTheQuitBoxOrPassesItOn) {
    Launch();
    EXPECT_TRUE(AndroidBackInvoke::DoBack());
    AndroidBackMessageBox* box = AndroidBackMessageBox::Current();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->OkBtn_tr->activeSelf() && box->NoBtn_tr->activeSelf());

    box->Close();
    world.Destroy(world.FindObject("SceneConfig/UGUI/UICamera"));
    Frame();
    EXPECT_FALSE(AndroidBackInvoke::DoBack()) << "without a UI camera the key passes on unconsumed";
}

}  // namespace
}  // namespace poke
