/*
 * Runs the loading screen and the tips prompt on their real templates and checks widgets, texts
 * and button effects. A view is built from its template, then handed to its logic class,
 * loading_view or globalTipsNode, which owns it from then on and drives it as frames step. Tests
 * therefore keep raw pointers to the root or the view before giving it away. Core state, paths,
 * settings and the template loader are process-wide, so the fixture sets them up and restores them
 * around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "client/content/assets/AssetManager.h"
#include "client/content/update/LoadingTextShow.h"
#include "client/content/update/globalTipsNode.h"
#include "client/content/update/loading_view.h"
#include "client/core/CoreTestReset.h"
#include "client/ui/loading/LoadingScreenView.h"
#include "client/ui/loading/TipsPromptView.h"
#include "engine/platform/Application.h"
#include "engine/platform/Config.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/template/BuiltinTemplateSource.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLoader.h"
#include "engine/time/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Text.h"

namespace poke {
namespace {

// The repository's templates, a fresh engine and a data folder of its own.
class LoadingViews : public ::testing::Test {
protected:
    // Order matters: earlier state is cleared first, then the new data folder is set, and the
    // template loader comes last, before any view is built.
    void SetUp() override {
        ResetCoreForTests();
        engine::Log::SetEcho(false);
        engine::Application::ResetState();
        engine::Application::UseUrlRecorder();
        // Settings follow the data folder only when reopened.
        engine::Settings::Close();
        dataDir = engine::Paths::MakeTempFolder("loading-views");
        ASSERT_FALSE(dataDir.empty());
        engine::Paths::SetPersistentDataPath(dataDir);
        // This folder is not created, so no packaged content can be picked up from it.
        engine::Paths::SetPackagedContentPath(dataDir + "/no-package");
        AssetManager::SetBuiltinRes(engine::BuiltinResources());
        engine::Template::SetLoader(
            std::make_shared<engine::TemplateLoader>(engine::BuiltinTemplateSource::OverRoots({"assets"})));
    }
    // This runs even when SetUp stopped at its assertion. dataDir is then empty, and removing an
    // empty path deletes nothing. The error code overload keeps a failed removal from throwing out
    // of the teardown.
    void TearDown() override {
        ResetCoreForTests();
        engine::Template::SetLoader(nullptr);
        engine::Settings::Close();
        engine::Application::SetUrlOpener({});
        engine::Application::ResetState();
        engine::Config::ClearAll();
        engine::Paths::RestoreDefaults();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
        engine::Log::SetEcho(true);
    }

    static void Frame(int count = 1) {
        // One frame is a fixed 1/30 s, so results do not depend on the speed of the machine.
        for (int i = 0; i < count; ++i) engine::Engine::Instance().Step(1.0 / 30);
    }

    // The screen as the start scene makes it; its widgets stay reachable
    // through `widgets`.
    loading_view& MakeScreen() {
        auto view = LoadingScreenView::Build(nullptr, nullptr);
        EXPECT_NE(view, nullptr);
        // Both pointers are taken before the move below. Moving the owner leaves the view at the
        // same address, so they stay valid for as long as the screen keeps it.
        widgets = view ? view->root() : nullptr;
        screenView = view.get();
        return loading_view::Create(std::move(view));
    }
    // Returns null for a null root, an unknown path or a missing component alike, so a changed
    // template shows up as a failed check and not as a crash.
    template <class T>
    static T* Part(engine::GameObject* root, const std::string& path) {
        engine::GameObject* node = root ? root->Find(path) : nullptr;
        return node ? node->GetComponent<T>() : nullptr;
    }
    // The text at `path`, or a marker when the template lacks it.
    static std::string TextAt(engine::GameObject* root, const std::string& path) {
        auto* text = Part<engine::Text>(root, path);
        return text ? text->text() : "<no text at " + path + ">";
    }

    std::string dataDir;
    // Set by MakeScreen; null in tests that build their view themselves.
    engine::GameObject* widgets = nullptr;
    LoadingScreenView* screenView = nullptr;
};

TEST_F(LoadingViews, TheScreenTemplateHasEveryWidgetTheViewUses) {
    auto view = LoadingScreenView::Build(nullptr, nullptr);
    ASSERT_NE(view, nullptr);
    engine::GameObject* root = view->root();
    EXPECT_NE(Part<engine::Slider>(root, "slider"), nullptr);
    EXPECT_NE(Part<engine::Text>(root, "slider/progress_txt"), nullptr);
    EXPECT_NE(Part<engine::Text>(root, "tips_txt"), nullptr);
    // More than one frame is needed for the effect to animate at all.
    EXPECT_GT(view->EffectFrameCount(), 1);
    EXPECT_GT(view->CardCount(), 0);
}

TEST_F(LoadingViews, TheBarShowsTheCurrentItemAndStage) {
    loading_view& screen = MakeScreen();
    auto* slider = Part<engine::Slider>(widgets, "slider");
    ASSERT_NE(slider, nullptr);
    Frame();
    // Before any progress is reported, the screen already shows this default tip.
    EXPECT_EQ(TextAt(widgets, "tips_txt"), LoadingTextShow::GetString("TIPS_LOADING_9"));
    screen.InitWightData(true, true);

    // A first-copy item of six, done: its sixth of the first 20 points.
    auto item = std::make_shared<StageItem>();
    item->SetProgress(1.0f);
    screen.UpdateProgress({ResUpdateStage::FirstUnzip, 6, item});
    Frame(2);
    // 20 / 6 is 3.33 points, so the slider, which runs from 0 to 1, stands at 0.0333 while the
    // label shows the whole number 3.
    EXPECT_NEAR(slider->value(), 20.0f / 6 / 100, 1e-4);
    EXPECT_EQ(TextAt(widgets, "slider/progress_txt"), "3%");
    EXPECT_EQ(screenView->stage(), ResUpdateStage::FirstUnzip);

    // Half of the download batch: 30 + 25 points.
    auto batch = std::make_shared<StageItem>();
    batch->SetProgress(0.5f);
    // The count of 3 does not divide this stage: the batch is a single item covering 50 points, so
    // half of it adds 25. In the first-copy stage above, the count of 6 does divide.
    screen.UpdateProgress({ResUpdateStage::DownloadRes, 3, batch});
    Frame();
    EXPECT_NEAR(slider->value(), 0.55f, 1e-4);
    EXPECT_EQ(TextAt(widgets, "slider/progress_txt"), "55%");
    EXPECT_EQ(screenView->stage(), ResUpdateStage::DownloadRes);

    // Values above 100 are held at the end of the bar: 250 fills the slider and shows 100%.
    screen.SetShowInfo(250);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    EXPECT_EQ(TextAt(widgets, "slider/progress_txt"), "100%");
}

TEST_F(LoadingViews, EffectFramesShowOneAtATimeAndCardsScale) {
    auto view = LoadingScreenView::Build(nullptr, nullptr);
    ASSERT_NE(view, nullptr);
    engine::GameObject* effect = view->root()->Find("effect");
    ASSERT_NE(effect, nullptr);
    // Child i of the effect node is frame i. Going through all of them also proves that showing
    // one frame hides the frame shown before it.
    for (int shown = 0; shown < view->EffectFrameCount(); ++shown) {
        view->ShowEffectFrame(shown);
        for (int i = 0; i < view->EffectFrameCount(); ++i)
            EXPECT_EQ(effect->GetChild(static_cast<size_t>(i))->activeSelf(), i == shown) << "frame " << shown;
    }

    view->SetCardScale(0, 0.25f);
    auto* card = view->root()->Find("cards")->GetChild(0)->GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(card->localScale.x, 0.25f);
    EXPECT_FLOAT_EQ(card->localScale.y, 0.25f);
    // Indices outside the cards are ignored.
    view->SetCardScale(-1, 0.5f);
    // The count itself is the first index past the end, as -1 is the last one before the start.
    // Neither call may reach a child that does not exist.
    view->SetCardScale(view->CardCount(), 0.5f);
}

TEST_F(LoadingViews, ThePromptStartsHiddenAndShowsEachKindsTexts) {
    auto prompt = TipsPromptView::Build(nullptr, nullptr);
    ASSERT_NE(prompt, nullptr);
    // Taken before the prompt is moved into globalTipsNode, after which the local pointer is
    // empty.
    engine::GameObject* root = prompt->root();
    globalTipsNode& tips = globalTipsNode::Create(std::move(prompt));
    Frame();
    EXPECT_FALSE(root->activeSelf());

    // The member pointer lets one loop drive all the kinds. The last two share a title, so their
    // content and label are what tell them apart.
    struct Case {
        void (globalTipsNode::*show)();
        const char *title, *content, *label;
    };
    const Case cases[] = {
        {&globalTipsNode::ShowNetErrorTips, "TIPS_LOADING_1", "TIPS_LOADING_2", "TIPS_LOADING_3"},
        {&globalTipsNode::ShowBigVerTips, "TIPS_LOADING_4", "TIPS_LOADING_5", "TIPS_LOADING_6"},
        {&globalTipsNode::ShowDownloadResErrorTips, "TIPS_LOADING_4", "TIPS_LOADING_7", "TIPS_LOADING_8"},
    };
    // The prompt is not hidden between kinds, so each call has to replace all three texts;
    // anything left over from the kind before would fail here.
    for (const Case& c : cases) {
        (tips.*c.show)();
        EXPECT_TRUE(root->activeSelf()) << c.content;
        EXPECT_EQ(TextAt(root, "ViewNode_tr/title_txt"), LoadingTextShow::GetString(c.title));
        EXPECT_EQ(TextAt(root, "ViewNode_tr/contentNode/content_txt"), LoadingTextShow::GetString(c.content));
        EXPECT_EQ(TextAt(root, "ViewNode_tr/btnSure_tr/sureLabel_txt"), LoadingTextShow::GetString(c.label));
    }
}

// One button serves every kind, and what a click does depends on the kind shown last. The test
// therefore shows a kind, clicks, checks its effect and repeats with another kind on the same
// prompt.
TEST_F(LoadingViews, TheActionButtonRunsThePromptsAction) {
    auto prompt = TipsPromptView::Build(nullptr, nullptr);
    ASSERT_NE(prompt, nullptr);
    TipsPromptView* view = prompt.get();
    engine::GameObject* root = view->root();
    globalTipsNode& tips = globalTipsNode::Create(std::move(prompt));
    Frame();

    // Repair writes the empty version record and quits.
    tips.ShowDownloadResErrorTips();
    view->actionButton()->onClick.Invoke();
    EXPECT_TRUE(std::filesystem::exists(dataDir + "/version_1.txt"));
    // The quit request stays set from here on, so the reconnect part below checks the prompt's
    // visibility and not the quit flag.
    EXPECT_TRUE(engine::Engine::Instance().IsQuitRequested());

    // Reconnect hides the prompt (and restarts the chain).
    tips.ShowNetErrorTips();
    view->actionButton()->onClick.Invoke();
    EXPECT_FALSE(tips.IsShown());
    EXPECT_FALSE(root->activeSelf());
}

TEST_F(LoadingViews, TheQuitButtonQuitsOnlyWhileThePromptShows) {
    auto prompt = TipsPromptView::Build(nullptr, nullptr);
    ASSERT_NE(prompt, nullptr);
    TipsPromptView* view = prompt.get();
    globalTipsNode& tips = globalTipsNode::Create(std::move(prompt));
    Frame();

    // Invoking onClick directly goes past any input blocking of a hidden widget, so the check for
    // a visible prompt has to be in the handler itself.
    view->quitButton()->onClick.Invoke();
    EXPECT_FALSE(engine::Engine::Instance().IsQuitRequested()) << "hidden prompt";
    tips.ShowNetErrorTips();
    view->quitButton()->onClick.Invoke();
    EXPECT_TRUE(engine::Engine::Instance().IsQuitRequested());
}

// Here no globalTipsNode is created, so the view has no logic object to pass its clicks to; both
// handlers must cope with that and request nothing.
TEST_F(LoadingViews, ButtonsWithNoPromptDoNothing) {
    auto prompt = TipsPromptView::Build(nullptr, nullptr);
    ASSERT_NE(prompt, nullptr);
    prompt->actionButton()->onClick.Invoke();
    prompt->quitButton()->onClick.Invoke();
    EXPECT_FALSE(engine::Engine::Instance().IsQuitRequested());
}

}  // namespace
}  // namespace poke
