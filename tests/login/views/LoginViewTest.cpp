/*
 * Tests the login screen: its account buttons, version label, canvas order, language marks and the
 * back key. The fixture points the data path and the built-in resources at a temporary folder, so
 * each test decides which version files the screen finds. Showing the screen starts a read on a
 * worker, and its result reaches the label only while frames run, which is why those tests poll
 * with a time limit.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "client/content/assets/AssetManager.h"
#include "client/content/update/loading_view.h"
#include "client/login/views/login_view.h"
#include "client/bridge/AndroidBackMessageBox.h"
#include "client/ui/loading/LoadingScreenView.h"
#include "engine/platform/Application.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Layers.h"
#include "engine/ui/widgets/Text.h"
#include "tests/login/views/LoginViewsTestScene.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

namespace fs = std::filesystem;

// Owns the temporary folder and remembers the real data path, because both the path and the
// built-in resources are global and have to be put back.
struct LoginView : test::LoginScene {
    fs::path folder;
    std::string savedData;

    void SetUp() override {
        LoginScene::SetUp();
        // The process id in the name keeps test processes that run side by side out of each
        // other's files.
        folder = fs::temp_directory_path() / ("login_view_test_" + std::to_string(::getpid()));
        // Clears what an interrupted run with the same process id may have left.
        fs::remove_all(folder);
        fs::create_directories(folder / "data");
        fs::create_directories(folder / "builtin");
        // Must be read before the next line replaces it.
        savedData = engine::Paths::PersistentDataPath();
        engine::Paths::SetPersistentDataPath((folder / "data").string());
        WriteBuiltin("1", "4");
    }
    void TearDown() override {
        // The globals are reset and the scene is torn down before the folder is deleted, so the
        // view does not outlive the files it reads.
        AssetManager::SetBuiltinRes(engine::BuiltinResources());
        engine::Paths::SetPersistentDataPath(savedData);
        LoginScene::TearDown();
        fs::remove_all(folder);
    }
    static void Write(const fs::path& path, const std::string& text) {
        // Binary mode keeps "\n" and "\r\n" as given, which the line-end case of the version
        // display relies on.
        std::ofstream out(path, std::ios::binary);
        out << text;
    }
    void WriteBuiltin(const std::string& bigVer, const std::string& packVer) {
        Write(folder / "builtin" / "bigVer.txt", bigVer);
        Write(folder / "builtin" / "pack_ver.txt", packVer);
        // Installed again after every change, once both files are written, so later reads go to
        // the new content.
        AssetManager::SetBuiltinRes(engine::BuiltinResources({(folder / "builtin").string()}));
    }
    // The pointer is good only until the view is closed.
    login_view* OpenLogin() { return Open<login_view>("login_view"); }

    // Frames until the version label leaves `from`, bounded in real time
    // (the file is read on the HTTP client's worker).
    static std::string VersionAfterRead(login_view* view, const std::string& from) {
        // On a time-out the old text is returned, so the caller's comparison fails instead of the
        // test hanging.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (view->version_txt->text() == from && std::chrono::steady_clock::now() < until) Frame();
        // A few more frames, so that a later change to the label would show as well.
        for (int i = 0; i < 3; ++i) Frame();
        return view->version_txt->text();
    }
};

TEST_F(LoginView, EachLoginButtonTappedOnTheScreenStartsItsLoginWithTheWaitingMask) {
    auto* view = OpenLogin();
    ASSERT_TRUE(view);
    Run(0.1);
    struct Case {
        engine::GameObject* button;
        int type;
    };
    const std::vector<Case> cases = {{view->btnGuest_tr, LoginViewActions::eGuist},
                                     {view->btnGoogle_tr, LoginViewActions::eGoogle},
                                     {view->btn_fcb_tr, LoginViewActions::eFaceBook}};
    for (const Case& c : cases) {
        // Emptied for each button, so the comparison below also fails if one tap starts two
        // logins.
        logins.clear();
        sounds.clear();
        Tap(c.button);
        EXPECT_EQ(logins, (std::vector<std::pair<int, int>>{{c.type, LoginViewActions::eHideMs}})) << c.button->name();
        EXPECT_EQ(sounds, std::vector<int>{login_view::kButtonSound}) << c.button->name();
    }
}

TEST_F(LoginView, AppleButtonIsHiddenOnEveryShow) {
    auto* view = OpenLogin();
    ASSERT_TRUE(view && view->btnApple_tr);
    EXPECT_FALSE(view->btnApple_tr->activeSelf());
    // Undoes the hiding by hand; only a show that hides the button again can pass the last check.
    view->btnApple_tr->SetActive(true);
    // Hiding keeps the view cached, so the next open must return the same object and run its show
    // step again.
    UI().HideView("login_view");
    EXPECT_EQ(OpenLogin(), view) << "the cached view is shown again";
    EXPECT_FALSE(view->btnApple_tr->activeSelf());
}

TEST_F(LoginView, VersionDisplayJoinsTheBuiltInPartsAndTheVersionDigits) {
    struct Case {
        std::string version, bigVer, packVer, shown;
    };
    // The result is "v1.", the big version, the version's digits without dots, and the pack
    // version: "v.3.12.7" with 5 and 2 gives 1, 5, 3127 and 2. The first row has big version 1, so
    // only the others tell it apart from the fixed 1 in front.
    const std::vector<Case> cases = {
        {"v.10.0.3", "1", "4", "v1.1.1003.4"},
        {"v.3.12.7", "5", "2", "v1.5.3127.2"},
        {"v.3.12.7", "5\n", " 2\r\n", "v1.5.3127.2"},  // line ends of an edited file
    };
    for (const Case& c : cases) {
        WriteBuiltin(c.bigVer, c.packVer);
        EXPECT_EQ(login_view::GetVersionDisplay(c.version), c.shown) << c.version;
    }
}

TEST_F(LoginView, ShowReadsTheLocalVersionFileIntoTheLabel) {
    // Written before the view opens, because showing it starts the read.
    Write(folder / "data" / "version_1.txt", R"({"mBigVerionNum": 1, "mVersionNum": "v.10.0.3", "mBundlesHashItemList": []})");
    auto* view = OpenLogin();
    ASSERT_TRUE(view && view->version_txt);
    // Taken before the test runs a frame, so it is still the template's text and the wait can end
    // when it changes.
    const std::string templateText = view->version_txt->text();
    EXPECT_EQ(VersionAfterRead(view, templateText), "v1.1.1003.4");
}

TEST_F(LoginView, MissingOrDamagedVersionFileLeavesTheTemplateTextAndLogsOneError) {
    // The empty entry means no file at all. It has to come first, since the damaged file stays in
    // the folder once written.
    for (const char* content : {"", "{not json"}) {
        if (*content) Write(folder / "data" / "version_1.txt", content);
        test::LogCapture log;
        auto* view = OpenLogin();
        ASSERT_TRUE(view);
        const std::string templateText = view->version_txt->text();
        // The label is not expected to change here, so the wait ends with the logged error
        // instead.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (log.Count(engine::LogType::Error, "本地版本文件错误或者不存在") == 0 &&
               std::chrono::steady_clock::now() < until)
            Frame();
        EXPECT_EQ(log.Count(engine::LogType::Error, "本地版本文件错误或者不存在"), 1) << content;
        EXPECT_EQ(view->version_txt->text(), templateText) << content;
        // Closed rather than hidden, so the second round starts with a new view and its template
        // text.
        UI().CloseView("login_view");
        Frame();
    }
}

TEST_F(LoginView, CreationRemovesTheStartUpLoadingScreen) {
    auto* screenRoot = world.CreateObject("loading_screen");
    screenRoot->AddComponent<engine::RectTransform>();
    // The handle turns false when the object is destroyed, which a raw pointer could not show.
    engine::Handle<engine::GameObject> screen(screenRoot);
    {
        test::LogCapture quiet;  // the bare tree lacks the screen's widgets
        loading_view::Create(std::make_unique<LoadingScreenView>(screenRoot));
    }
    // Without this check the null instance at the end would prove nothing.
    ASSERT_TRUE(loading_view::Instance());
    ASSERT_TRUE(OpenLogin());
    Frame();
    EXPECT_EQ(loading_view::Instance(), nullptr);
    EXPECT_FALSE(screen) << "the screen's widgets go with it";
}

TEST_F(LoginView, LayersSortAboveTheViewWithEffectsBetweenBackgroundAndButtons) {
    auto* view = OpenLogin();
    ASSERT_TRUE(view);
    const int root = view->GetSortingOrder();
    auto* bg = view->bgLayer_tr->GetComponent<engine::Canvas>();
    auto* logic = view->logicLayer_tr->GetComponent<engine::Canvas>();
    ASSERT_TRUE(bg && logic);
    EXPECT_TRUE(bg->overrideSorting && logic->overrideSorting);
    // The background sits one above the view and the buttons three above, which leaves root + 2
    // free between them for the effects.
    EXPECT_EQ(bg->sortingOrder, root + 1);
    EXPECT_EQ(logic->sortingOrder, root + 3);
    // With no children the loop below would pass without checking anything.
    ASSERT_FALSE(view->effectLayer_tr->children().empty());
    for (auto* effect : view->effectLayer_tr->children())
        EXPECT_EQ(engine::Layers::LayerOf(effect), engine::Layers::NameToLayer("UI")) << effect->name();

    // Without the logic canvas the child orders are left as they are.
    world.Destroy(logic);
    // A value to recognise: had the call below gone through, the background would have moved to
    // root + 101.
    bg->sortingOrder = 7;
    view->SetChildSortingOrder(root + 100);
    EXPECT_EQ(bg->sortingOrder, 7);
}

TEST_F(LoginView, ChoosingALanguageMovesTheMarkOnlyWhenItLoads) {
    auto* view = OpenLogin();
    ASSERT_TRUE(view);
    // Looks the item up by name on each call; an item is named after its language code.
    auto item = [&](const char* name) { return view->langueNode_tr->Find(name); };
    auto underlined = [&](const char* name) { return item(name)->Find("line_bright")->activeSelf(); };
    auto colour = [&](const char* name) { return item(name)->Find("label")->GetComponent<engine::Text>()->color(); };
    // The starting mark must be chn, otherwise the change to eng below would not show a mark
    // moving.
    ASSERT_EQ(view->mCurLangue, LangueType::chn);

    view->SetLangue(LangueType::eng);
    EXPECT_EQ(languages->stored, std::vector<std::string>{"eng"});
    EXPECT_EQ(view->mCurLangue, LangueType::eng);
    EXPECT_TRUE(underlined("eng"));
    EXPECT_FALSE(underlined("chn"));
    EXPECT_EQ(colour("eng"), view->chooseColor);
    EXPECT_EQ(colour("chn"), view->orgColor);

    // A language without a table: the toast, and the marks stay.
    view->SetLangue(LangueType::hin);
    // The toast is in eng because that language was loaded just before and stays in force when hin
    // fails.
    EXPECT_EQ(languages->toasts, std::vector<std::string>{"eng:LGAGE_WARM0"});
    EXPECT_EQ(view->mCurLangue, LangueType::eng);
    EXPECT_TRUE(underlined("eng"));
    EXPECT_FALSE(underlined("hin"));
}

TEST_F(LoginView, ChoosingTheMarkedLanguageChangesNothingEvenWhenTheSavedOneDiffers) {
    ASSERT_TRUE(Localization::ChangeLanguage("eng"));  // the saved language
    // Loading eng above was recorded here too; emptied so that only what the view does is counted.
    languages->stored.clear();
    auto* view = OpenLogin();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->mCurLangue, LangueType::chn) << "a new view marks chn, whatever was saved";
    // The choice is compared with the mark, not with the language in force, so nothing is loaded
    // and the texts stay in eng.
    view->SetLangue(LangueType::chn);
    EXPECT_TRUE(languages->stored.empty()) << "no language was loaded";
    EXPECT_EQ(Localization::GetStr("NET_6"), "eng:NET_6");
}

TEST_F(LoginView, ALanguageClickedByItsItemNameAndMissingItemsAreSkipped) {
    auto* view = OpenLogin();
    ASSERT_TRUE(view);
    engine::PointerEventData data;
    // The language comes from the name of the clicked object, so an object whose name is no
    // language must leave the mark alone.
    view->OnClickExchangeLangue(data, view->langueNode_tr->Find("eng"));
    EXPECT_EQ(view->mCurLangue, LangueType::eng);
    engine::GameObject* notALanguage = view->langueNode_tr;  // named "langueNode_tr"
    view->OnClickExchangeLangue(data, notALanguage);
    EXPECT_EQ(view->mCurLangue, LangueType::eng);

    // The chosen item is gone: the other half of the update still runs.
    engine::Handle<engine::GameObject> chn(view->langueNode_tr->Find("chn"));
    // The item that carries the mark is destroyed, so taking the mark off finds nothing, while
    // setting it on chn must still work.
    world.Destroy(view->langueNode_tr->Find("eng"));
    view->UpdateLangueState(LangueType::chn);
    EXPECT_EQ(view->mCurLangue, LangueType::chn);
    EXPECT_TRUE(chn->Find("line_bright")->activeSelf());
}

TEST_F(LoginView, BackKeyAsksToQuitAndOkQuits) {
    ASSERT_TRUE(Localization::ChangeLanguage("eng"));
    // The UI camera where the back-key box looks for it.
    world.FindObject("UGUI")->SetParent(world.CreateObject("SceneConfig"));
    // The quit request is global: cleared here so an earlier one does not count, and again at the
    // end so this one does not reach other tests.
    engine::Application::ResetState();
    ASSERT_TRUE(OpenLogin());
    // The back step goes to the login view, which answers with a question box instead of closing.
    UI().BackBefore();
    AndroidBackMessageBox* box = AndroidBackMessageBox::Current();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->title_txt->text(), "eng:QUIT_GAME_01");
    EXPECT_EQ(box->content_txt->text(), "eng:QUIT_GAME_02");
    EXPECT_EQ(box->OkBtn_txt->text(), "eng:SHARED_9");
    EXPECT_EQ(box->NoBtn_txt->text(), "eng:SHARED_10");
    EXPECT_TRUE(UI().CurNormalView()) << "the login screen stays";
    // Calls the handler directly; the quit is only requested, so the test process goes on.
    box->OkOnClick();
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    engine::Application::ResetState();
}

TEST_F(LoginView, BackKeyWithoutAUiCameraDoesNothing) {
    ASSERT_TRUE(OpenLogin());  // the scene's camera is not where the box looks
    UI().BackBefore();
    // Without the camera no box can be shown, yet the view still has to take the back step, or the
    // default would close the login screen.
    EXPECT_EQ(AndroidBackMessageBox::Current(), nullptr);
    EXPECT_TRUE(UI().NoticeViews().empty());
    EXPECT_TRUE(UI().CurNormalView()) << "not closed by the default back step";
}

}  // namespace
}  // namespace poke
