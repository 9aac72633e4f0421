/*
 * Launches the start-up entry inside a UI test scene and checks the state it leaves: the capped
 * screen, quality settings, step order, back key, network wiring and UI materials. The fixture
 * replaces the Lua start with a counting hook, so the steps run without booting scripts. Stored
 * settings, screen size, quality, materials and the network environment are static and outlive a
 * single launch, so the tests set, clear or restore them around it. Steps that take time are
 * driven by running frames by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "client/bridge/AndroidBackInvoke.h"
#include "client/bridge/AndroidBackMessageBox.h"
#include "client/core/MsgMgr.h"
#include "client/glue/startup/GameEnter.h"
#include "client/glue/startup/StartupNetwork.h"
#include "client/net/NetMgr.h"
#include "engine/platform/Config.h"
#include "engine/ui/Material.h"
#include "client/ui/effects/UIShaderGlobals.h"
#include "client/settings/SystemSetting.h"
#include "engine/device/DeviceQuality.h"
#include "engine/device/GoogleSignIn.h"
#include "engine/device/DeviceScreen.h"
#include "engine/platform/Settings.h"
#include "engine/ui/widgets/Text.h"
#include "tests/support/log/LogCapture.h"
#include "tests/ui/UiTestScene.h"

namespace poke {
namespace {

// The login screen, as a view that opens by name.
struct LoginViewForTest : UIBase {};

struct StartUp : test::UiScene {
    // Counts the runs of the hook that Launch installs. A test that passes its own hooks leaves it
    // at 0.
    int luaStarts = 0;

    // The canvas is moved below SceneConfig because the back-key test looks up its camera by the
    // path SceneConfig/UGUI/UICamera. The two stored keys are deleted so that a value left by an
    // earlier run can't decide the anti-aliasing or the login route.
    void SetUp() override {
        UiScene::SetUp();
        auto* config = world.CreateObject("SceneConfig");
        world.FindObject("UGUI")->SetParent(config);
        bareViews.insert("login_view");
        UIManager::RegisterView<LoginViewForTest>("login_view");
        for (const char* key : {"anti", "LASTLOGIN"}) engine::Settings::DeleteKey(key);
    }
    void TearDown() override {
        for (const char* key : {"anti", "LASTLOGIN"}) engine::Settings::DeleteKey(key);
        UiScene::TearDown();
    }
    // The hook captures the fixture and returns true, which reports a successful Lua start. The
    // defaults run the steps straight away; the bundle kind holds them back until its message
    // arrives.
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
    // Width follows the height's ratio: 2400 x 1440 scales by 1080 / 1440 = 0.75 to 1800. For 2340
    // x 1081 the width becomes 2337.8, which rounds down to the even 2336. A height of exactly
    // 1080 is left alone.
    for (const Case& c : {Case{{2400, 1440}, {1800, 1080}}, Case{{2340, 1081}, {2336, 1080}},
                          Case{{1920, 1080}, {1920, 1080}}, Case{{3120, 1440}, {2340, 1080}}})
        EXPECT_EQ(GameEnter::CappedScreen(c.in), c.out) << c.in.width << " x " << c.in.height;
}

TEST_F(StartUp, TheEntryCapsTheScreenAndKeepsTheSizeItFound) {
    // The size must be set before the launch, because the entry records the size it finds and then
    // caps the device. Afterwards ScreenSize() gives 2400 x 1440 while the device reports 1800 x
    // 1080.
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
    // With no stored switch, 8 cores give 2 samples and 7 give none. A stored value wins both
    // ways: 0 turns it off on 8 cores, 1 turns it on with 2.
    for (const Case& c : {Case{8, -1, 2}, Case{7, -1, 0}, Case{8, 0, 0}, Case{2, 1, 2}}) {
        engine::Settings::DeleteKey("anti");
        if (c.stored >= 0) engine::Settings::SetInt("anti", c.stored);
        // Drops the settings object of the previous row, so the launch reads the key as just
        // written and not a value held from before.
        SystemSetting::StaticRelease();
        engine::DeviceQuality::SetProcessorCountForTests(c.cores);
        GameEnter* enter = Launch();
        EXPECT_EQ(engine::DeviceQuality::AntiAliasing(), c.samples) << c.cores << " cores, stored " << c.stored;
        // The default of -1 makes a missing key fail, so this also proves that the launch writes
        // its own choice when nothing was stored.
        EXPECT_EQ(engine::Settings::GetInt("anti", -1), c.samples ? 1 : 0) << "the switch is stored";
        world.Destroy(enter->gameObject());
        Frame();
    }
}

// Step 3 is the login manager's automatic login (its own tests hold the
// whole table of stored routes): a stored platform route starts that route,
// anything else opens the login view.
TEST_F(StartUp, AStoredNonGuestLoginStartsItsRouteElseTheLoginViewOpens) {
    struct Case {
        const char* stored;  // nullptr: none
        bool googleRoute;
    };
    for (const Case& c : {Case{"eGoogle", true}, Case{"eGuist", false}, Case{nullptr, false}, Case{"eNobody", false}}) {
        SCOPED_TRACE(c.stored ? c.stored : "none");
        test::LogCapture log;
        UI().CloseAll();
        // The call list keeps growing over the rows, so a start shows as growth from this count
        // and not as a non-empty list.
        const size_t googleCalls = engine::GoogleSignIn::LoginCalls().size();
        if (c.stored)
            engine::Settings::SetString("LASTLOGIN", c.stored);
        else
            engine::Settings::DeleteKey("LASTLOGIN");
        GameEnter::AutoLogin();
        Run(0.5);
        // Without its client id (no "googletoken" here) the Google route ends at
        // once with a logged error; with it, it asks the sign-in.
        const bool googleStarted =
            engine::GoogleSignIn::LoginCalls().size() > googleCalls || log.Has(engine::LogType::Error, "googletoken");
        EXPECT_EQ(googleStarted, c.googleRoute);
        if (!c.googleRoute) {
            EXPECT_TRUE(UI().CachedView("login_view") != nullptr || UI().CurNormalView() != nullptr);
        }
    }
}

// NextStep is -1 while the entry waits. The message runs step 0 before SendMsg returns, which is
// why the start count is checked without running a frame.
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
    // These frames give a wrongly restarted sequence time to show as a second Lua start, and let
    // the remaining steps finish, so the index ends at 4.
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

    // The box is closed first so that the second key press is not answered while the first box is
    // open.
    box->Close();
    world.Destroy(world.FindObject("SceneConfig/UGUI/UICamera"));
    Frame();
    EXPECT_FALSE(AndroidBackInvoke::DoBack()) << "without a UI camera the key passes on unconsumed";
}

TEST_F(StartUp, TheFirstStepHandsTheNetworkClientItsEnvironmentBeforeTheConfigurationBoots) {
    bool wiredAtBoot = false;
    GameEnter::Hooks hooks;
    hooks.startLua = [&] {
        // Sampled inside the hook, since a check after the launch could not tell whether the
        // wiring came before or after the boot.
        wiredAtBoot = NetMgr::Environment() != nullptr && NetMgr::ServerTables() != nullptr;
        return true;
    };
    engine::Config::Set("device.country", "SG");
    GameEnter* enter = GameEnter::LaunchMainLogic(PublishType::MobileLocal, 4, std::move(hooks));
    EXPECT_TRUE(wiredAtBoot) << "the boot's scripts may reach the network client";
    auto env = NetMgr::Environment();
    ASSERT_NE(env, nullptr);
    EXPECT_EQ(env->NetConnectType(), eNetConnectType::eLocalSelf);
    // The environment was fetched before this switch, so it has to ask for the type at each call.
    // The same pointer gives eLocalSelf after launching with 4 and eLocal129 after 7.
    enter->SetNetConnectType(7);
    EXPECT_EQ(env->NetConnectType(), eNetConnectType::eLocal129) << "a developer's switch is read at the next call";
    EXPECT_EQ(env->Country(), "SG");
    // No configuration state in this run: the tables have no rows, so the choice falls back to key 1.
    auto tables = NetMgr::ServerTables();
    EXPECT_TRUE(tables->ServerIpKeys().empty());
    EXPECT_FALSE(tables->ServerIp(1));
    EXPECT_FALSE(tables->CountryServer("SG"));
    EXPECT_EQ(NetMgr::Instance().mCurrentUrlKey, NetMgr::INTERNETDEFAULT_URLKEY);
    // The environment and tables are static and would otherwise stay in place for the next test.
    NetMgr::ResetStaticsForTests();
}

TEST_F(StartUp, TheEntryResetsTheUiMaterialsAndItsEndPutsTheirShadersBack) {
    // Foreign shader names and a grey colour are set first, so the checks after the launch can't
    // pass on values that were already right.
    engine::Material::Default()->SetShaderName("Other/Shader");
    GameEnter::UiEtc1Material()->SetShaderName("Other/Etc1");
    UIShaderGlobals::Instance().SetGlobalColor("_UIControlColor", engine::Color{0.2f, 0.2f, 0.2f, 1.f});
    GameEnter* enter = Launch();
    for (const auto& m : {engine::Material::Default(), GameEnter::UiEtc1Material()})
        EXPECT_EQ(m->GetFloat(GameEnter::kUiDepthTest), GameEnter::kDepthTestAlways) << m->shaderName();
    EXPECT_EQ(engine::Material::Default()->shaderName(), GameEnter::kUiShader);
    EXPECT_EQ(GameEnter::UiEtc1Material()->shaderName(), GameEnter::kUiEtc1Shader);
    EXPECT_EQ(UIShaderGlobals::Instance().GetGlobalColor("_UIControlColor"), engine::Color::White());

    // Spoiled a second time, so that the last two checks prove the work of the entry's end and not
    // of its launch.
    engine::Material::Default()->SetShaderName("Other/Shader");
    UIShaderGlobals::Instance().SetGlobalColor("_UIControlColor", engine::Color{0.2f, 0.2f, 0.2f, 1.f});
    world.Destroy(enter->gameObject());
    Frame();
    EXPECT_EQ(engine::Material::Default()->shaderName(), GameEnter::kUiShader);
    EXPECT_EQ(UIShaderGlobals::Instance().GetGlobalColor("_UIControlColor"), engine::Color::White());
}

}  // namespace
}  // namespace poke
