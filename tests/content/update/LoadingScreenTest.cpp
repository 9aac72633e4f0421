/*
 * Drives the loading screen and its prompt one frame at a time and checks what they show through
 * the shared record: bar values, labels, stages, effect frames and prompt texts. A test first sets
 * the shares with InitWightData, then announces stage items and raises their progress; the bar
 * follows once Frame has run. The prompt tests call a Show method and then press a button, since
 * what a press does depends on the kind shown last. The checks there are on the hand-over count,
 * the quit request and the files left behind.
 */
#include <gtest/gtest.h>

#include "UpdateFixture.h"
#include "client/content/assets/AssetBundleManager.h"
#include "client/content/update/LoadingTextShow.h"
#include "engine/scene/World.h"
#include "client/content/update/VersionManager.h"

namespace poke {
namespace {

using namespace test;

class LoadingScreenTest : public UpdateFixture {
protected:
    // Dereferences the instance without a check, so it may be called only while the screen exists;
    // after a destroy, ask Instance() itself.
    loading_view& View() { return *loading_view::Instance(); }
    std::string Label() const { return record->progress.empty() ? "" : record->progress.back().second; }
    // The latest bar value as a fraction of 1, which the tests multiply by 100 to compare with
    // percent shares. -1 means nothing was reported yet, which a real 0 could not tell apart.
    float Bar() const { return record->progress.empty() ? -1.0f : record->progress.back().first; }
};

// With both a copy and an update, the copy ends at 20, the check at 30 and the download at 80. A
// stage's share is split evenly over its announced item count: one of six copy items gives 20 / 6
// = 3.33, and the label drops the fraction to "3%".
TEST_F(LoadingScreenTest, FirstCopyAndUpdateFillTheirSharesItemByItem) {
    View().InitWightData(true, true);
    auto item = std::make_shared<StageItem>();
    View().UpdateProgress({ResUpdateStage::FirstUnzip, 6, item});
    item->SetProgress(1.0f);
    Frame(2);
    EXPECT_NEAR(Bar() * 100, 20.0f / 6, 1e-3);
    EXPECT_EQ(Label(), "3%");
    // The same item is already at 1, so each further announcement counts as one more finished
    // item: six of six fill the 20.
    for (int i = 1; i < 6; ++i) View().UpdateProgress({ResUpdateStage::FirstUnzip, 6, item});
    Frame(2);
    EXPECT_NEAR(Bar() * 100, 20.0f, 1e-3);

    // Two items share the 10 points of the check, 5 each: 20 to 25, then 30.
    View().UpdateProgress({ResUpdateStage::UpdateCheck, 2, item});
    Frame(2);
    EXPECT_NEAR(Bar() * 100, 25.0f, 1e-3);
    View().UpdateProgress({ResUpdateStage::UpdateCheck, 2, item});
    Frame(2);
    EXPECT_NEAR(Bar() * 100, 30.0f, 1e-3);

    // A fresh item is needed here, because the old one is complete and would fill the stage at
    // once. At 0.5 it adds half of 50: 30 + 25 = 55.
    auto batch = std::make_shared<StageItem>();
    View().UpdateProgress({ResUpdateStage::DownloadRes, 1, batch});
    Frame();
    EXPECT_NEAR(Bar() * 100, 30.0f, 1e-3);
    batch->SetProgress(0.5f);
    Frame();
    EXPECT_NEAR(Bar() * 100, 55.0f, 1e-3);
    batch->SetProgress(1.0f);
    Frame(2);
    EXPECT_NEAR(Bar() * 100, 80.0f, 1e-3);
    EXPECT_EQ(Label(), "80%");
    EXPECT_EQ(record->stages.back(), ResUpdateStage::DownloadRes);
}

// With neither copy nor update, the resource bundle takes the first 60 points, so half of it shows
// 30, and login takes the remaining 40.
TEST_F(LoadingScreenTest, WithoutCopyOrUpdateNothingShowsUntilTheResourceBundle) {
    View().InitWightData(false, false);
    Frame(3);
    EXPECT_TRUE(record->progress.empty());
    auto item = std::make_shared<StageItem>();
    View().UpdateProgress({ResUpdateStage::LoadResBundle, 1, item});
    item->SetProgress(0.5f);
    Frame();
    EXPECT_NEAR(Bar() * 100, 30.0f, 1e-3);
    item->SetProgress(1.0f);
    Frame(2);
    EXPECT_NEAR(Bar() * 100, 60.0f, 1e-3);
    auto login = std::make_shared<StageItem>();
    View().UpdateProgress({ResUpdateStage::Login, 1, login});
    login->SetProgress(1.0f);
    Frame(2);
    EXPECT_EQ(Label(), "100%");
}

// Here the progress comes through the bundle manager's static reports, which reach the screen and
// the prompt only after both ListenBundleLoads calls. Half of the bundle's share gives 40 + 20 =
// 60.
TEST_F(LoadingScreenTest, BundleManagerReportsFillTheResourceStageAndShowTheRepairPrompt) {
    loading_view::ListenBundleLoads();
    globalTipsNode::ListenBundleLoads();
    View().InitWightData(true, false);  // resource bundle 40 + 40
    AssetBundleManager::ReportResBundleProgress(0.0f);
    Frame();
    EXPECT_NEAR(Bar() * 100, 40.0f, 1e-3);
    AssetBundleManager::ReportResBundleProgress(0.5f);
    Frame();
    EXPECT_NEAR(Bar() * 100, 60.0f, 1e-3);
    EXPECT_EQ(record->stages.back(), ResUpdateStage::LoadResBundle);

    engine::Log::SetEcho(false);
    AssetBundleManager::ReportDownloadError("res_bundle");
    EXPECT_EQ(globalTipsNode::Instance()->ShownKind(), StaticErrorType::DownloadError);
    // The handlers are static and would outlive this test, so both are emptied again.
    AssetBundleManager::SetResBundleProgress({});
    AssetBundleManager::SetDownloadErrorTips({});
}

TEST_F(LoadingScreenTest, DestroyedScreenStopsItsAnimations) {
    Frame(10);
    const size_t frames = record->effectFrames.size();
    // Without frames recorded beforehand, the equal count after the destroy would prove nothing.
    ASSERT_GT(frames, 0u) << "the animation must be running before the destroy";
    engine::World::Instance().Destroy(View().gameObject());
    Frame(30);
    EXPECT_EQ(record->effectFrames.size(), frames);
    EXPECT_EQ(loading_view::Instance(), nullptr);
}

// SetShowInfo takes percent, not a fraction: 250 is held at a full bar, and 42.9 is cut, not
// rounded, to "42%".
TEST_F(LoadingScreenTest, ShownValueIsCappedAtAFullBar) {
    View().SetShowInfo(250.0f);
    EXPECT_FLOAT_EQ(Bar(), 1.0f);
    EXPECT_EQ(Label(), "100%");
    View().SetShowInfo(42.9f);
    EXPECT_EQ(Label(), "42%");
}

TEST_F(LoadingScreenTest, TipsAndEffectAnimationRunFromTheStart) {
    EXPECT_EQ(record->tips, "Resource is loading, please wait...");
    for (int i = 0; i < 30; ++i) Frame();  // one second: five effect frames
    // Must stop the test when it fails, as the next check reads four entries from the start. The
    // effect has three frames and wraps: 0, 1, 2, 0.
    ASSERT_GE(record->effectFrames.size(), 4u);
    EXPECT_EQ((std::vector<int>(record->effectFrames.begin(), record->effectFrames.begin() + 4)),
              (std::vector<int>{0, 1, 2, 0}));
}

// A stored text wins over the built-in one for the same key; an unknown or empty key gives an
// empty string.
TEST_F(LoadingScreenTest, TextsComeFromStoredSettingsElseBuiltIn) {
    EXPECT_EQ(LoadingTextShow::GetString("TIPS_LOADING_2"), "Network connection timeout. Please reconnect!");
    LoadingTextShow::SetStaticStr("TIPS_LOADING_2", "Zeit abgelaufen");
    EXPECT_EQ(LoadingTextShow::GetString("TIPS_LOADING_2"), "Zeit abgelaufen");
    EXPECT_EQ(LoadingTextShow::InnerGetNoLocal("TIPS_LOADING_10"), "");
    EXPECT_EQ(LoadingTextShow::InnerGetNoLocal(""), "");
    auto keys = LoadingTextShow::GetStaticStrs();
    ASSERT_EQ(keys.size(), 9u);
    EXPECT_EQ(keys.front(), "TIPS_LOADING_1");
    EXPECT_EQ(keys.back(), "TIPS_LOADING_9");

    // The prompt picks up the stored text too, so an override changes what the player reads.
    globalTipsNode::Instance()->ShowNetErrorTips();
    EXPECT_EQ(record->title, "TIME IS OVER");
    EXPECT_EQ(record->content, "Zeit abgelaufen");
    EXPECT_EQ(record->actionLabel, "RECONNECT");
}

TEST_F(LoadingScreenTest, PromptKindsShowTheirTexts) {
    struct Case {
        void (globalTipsNode::*show)();
        StaticErrorType kind;
        const char* content;
        const char* label;
    } cases[] = {
        {&globalTipsNode::ShowNetErrorTips, StaticErrorType::NetError, "Network connection timeout. Please reconnect!",
         "RECONNECT"},
        {&globalTipsNode::ShowBigVerTips, StaticErrorType::NeedUpdate,
         "There is new version needs to be updated, please re-enter the game after updating.", "UPDATE"},
        {&globalTipsNode::ShowDownloadResErrorTips, StaticErrorType::DownloadError,
         "Disapear a error when download resources, please restart to repair it.", "Repair"},
    };
    auto& tips = *globalTipsNode::Instance();
    EXPECT_FALSE(record->promptVisible);
    // The prompts are shown one after another without closing, so each must replace the kind and
    // texts of the one before.
    for (const auto& c : cases) {
        (tips.*c.show)();
        EXPECT_TRUE(record->promptVisible);
        EXPECT_EQ(tips.ShownKind(), c.kind);
        EXPECT_EQ(record->content, c.content);
        EXPECT_EQ(record->actionLabel, c.label);
    }
}

// Two shows still make one prompt: the first press hides it and restarts the chain, so a single
// hand-over is counted.
TEST_F(LoadingScreenTest, ReconnectShownTwiceRestartsTheChainOnce) {
    // No copy and no update: the restarted chain hands over at once.
    ResUpdateManager::Instance();
    engine::Settings::SetInt("unzipKey", 5);
    auto& tips = *globalTipsNode::Instance();
    tips.ShowNetErrorTips();
    tips.ShowNetErrorTips();
    tips.PressAction();
    tips.PressAction();  // hidden now: nothing
    Frame(3);
    EXPECT_FALSE(record->promptVisible);
    EXPECT_EQ(handovers, 1);
    EXPECT_FALSE(engine::Application::IsQuitRequested());
}

TEST_F(LoadingScreenTest, QuitUpdateAndRepairEndTheApplication) {
    auto& tips = *globalTipsNode::Instance();
    tips.ShowNetErrorTips();
    tips.PressQuit();
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    EXPECT_EQ(handovers, 0);

    // Clears the quit request left by the step before, which would otherwise satisfy the next
    // check by itself.
    engine::Application::ResetState();
    tips.ShowBigVerTips();
    tips.PressAction();
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    EXPECT_EQ(engine::Application::RecordedUrls(),
              (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.brelka.rummy"}));

    engine::Application::ResetState();
    // An old version file is put in place so that the repair can be seen to overwrite it with the
    // null version before quitting.
    WriteAll(DataPath("version_1.txt"), "{\"old\":1}");
    tips.ShowDownloadResErrorTips();
    tips.PressAction();
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    EXPECT_EQ(ReadAll(DataPath("version_1.txt")), VersionManager::CreateNullVersionFile());
}

}  // namespace
}  // namespace poke
