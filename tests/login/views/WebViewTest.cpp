/*
 * Drives a WebViewFunction page against the engine's web view and checks what its owner hears.
 * SetUp builds a canvas with a hidden template and a covered area, and MakePage then shows a page
 * whose four callbacks append to one ordered list. The tests fire events on the web view and read
 * back that list, the page's mTopUrl and the view's record of loads, shows and cache cleans. A
 * test takes the web view pointer while the page is open, because View() gives null once the page
 * has closed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/login/views/UniWebView.h"
#include "client/login/views/UniWebWarp.h"
#include "client/login/views/WebViewFunction.h"
#include "engine/ui/widgets/Image.h"
#include "tests/login/views/LoginViewsTestScene.h"

namespace poke {
namespace {

constexpr const char* kFirst = "https://pay.cardroom.example/start";

// A page view's canvas with the web page's template and the area it covers.
struct WebPage : test::LoginScene {
    engine::GameObject* canvas = nullptr;
    engine::GameObject* templ = nullptr;
    engine::RectTransform* area = nullptr;
    std::vector<std::string> seen;  // the owner's callbacks in order
    std::unique_ptr<WebViewFunction> page;

    void SetUp() override {
        LoginScene::SetUp();
        engine::UIScreen::SetSize(1280, 720);
        canvas = world.CreateObject("page_view", world.FindObject("UGUI/Root"));
        auto* rt = canvas->AddComponent<engine::RectTransform>();
        rt->anchorMin = {0.f, 0.f};
        rt->anchorMax = {1.f, 1.f};
        canvas->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::ScreenSpaceOverlay;
        templ = world.CreateObject("webTemplate", canvas);
        templ->AddComponent<engine::RectTransform>();
        templ->AddComponent<engine::Image>();
        // The template stays hidden for the whole test, so an active copy shows that the page
        // switched on its clone and not the template.
        templ->SetActive(false);
        auto* areaObject = world.CreateObject("area", canvas);
        area = areaObject->AddComponent<engine::RectTransform>();
        // On a 1280 x 720 screen the left edge is 640 - 500 = 140. The top edge, measured down
        // from the top, is 360 + 60 - 250 = 170. The first test expects these two numbers.
        area->anchoredPosition = {0.f, -60.f};
        area->sizeDelta = {1000.f, 500.f};
    }
    void TearDown() override {
        // The page goes first: it was given pointers to nodes in the scene and callbacks that
        // capture this fixture.
        page.reset();
        LoginScene::TearDown();
    }
    // Builds and shows a page at the address, replacing any earlier one. Each callback writes its
    // name and arguments as one text, so a single comparison checks both order and values.
    void MakePage(const std::string& address = kFirst) {
        page = std::make_unique<WebViewFunction>(
            address, templ, area, [this] { seen.push_back("close"); },
            [this](int code, const std::string& message) { seen.push_back("error " + std::to_string(code) + " " + message); },
            [this](const std::string& url) { seen.push_back("start " + url); },
            [this](const std::string& url, int status) { seen.push_back("finish " + url + " " + std::to_string(status)); });
        page->Show();
    }
    // Null before MakePage, and null again once the page has dropped its wrapper, which is how the
    // tests recognise a closed page.
    engine::WebView* View() { return page && page->mWebWarp ? page->mWebWarp->webView() : nullptr; }
};

TEST_F(WebPage, ShowClonesTheTemplateAndLoadsTheFirstAddressOverTheArea) {
    MakePage();
    engine::WebView* view = View();
    ASSERT_TRUE(view);
    // Three children: the template, the area and the clone, which was added last and is therefore
    // at the back.
    ASSERT_EQ(canvas->children().size(), 3u) << "the copy sits beside its template";
    engine::GameObject* copy = canvas->children().back();
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_FALSE(templ->activeSelf());
    EXPECT_TRUE(copy->GetComponent<UniWebView>());
    EXPECT_EQ(view->LoadedUrls(), std::vector<std::string>{kFirst});
    ASSERT_EQ(view->ShowCalls().size(), 1u);
    EXPECT_FALSE(view->ShowCalls()[0].fade);
    EXPECT_EQ(view->ShowCalls()[0].edge, 0);
    EXPECT_FLOAT_EQ(view->ShowCalls()[0].duration, 0.4f);
    EXPECT_EQ(view->FrameUpdates(), 1);
    // A 1000 x 500 area, centred 60 px below the middle of a 1280 x 720 screen.
    EXPECT_EQ(view->ReferenceRect(), (engine::WebView::Rect{140.f, 170.f, 1000.f, 500.f}));
}

TEST_F(WebPage, PageEventsReachTheOwnerAndAnErrorAlsoCloses) {
    MakePage();
    engine::WebView* view = View();
    ASSERT_TRUE(view);
    view->FirePageStarted("https://pay.cardroom.example/step2");
    EXPECT_EQ(page->mTopUrl, "https://pay.cardroom.example/step2");
    view->FirePageFinished("https://pay.cardroom.example/step3", 200);
    EXPECT_EQ(page->mTopUrl, "https://pay.cardroom.example/step3");
    // One error gives two entries, the error and then the close, so the owner learns the reason
    // before the page goes.
    view->FirePageError(-6, "connection reset");
    EXPECT_EQ(seen, (std::vector<std::string>{"start https://pay.cardroom.example/step2",
                                              "finish https://pay.cardroom.example/step3 200",
                                              "error -6 connection reset", "close"}));
    EXPECT_EQ(view->CacheCleans(), 1);
    EXPECT_FALSE(View()) << "closed: no web view to show";
}

TEST_F(WebPage, ShouldCloseCleansTheWrapperBeforeTheOwnersCloseAction) {
    bool cleanedFirst = false;
    MakePage();
    // Replaces the recording close callback with one that looks at the page at the moment it is
    // called. If the wrapper were dropped only after the callback, View() would still be set and
    // cleanedFirst would stay false.
    page->mViewClose = [&] { cleanedFirst = View() == nullptr; };
    engine::WebView* view = View();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->FireShouldClose());
    EXPECT_TRUE(cleanedFirst);
    EXPECT_EQ(view->CacheCleans(), 1);

    // A closed page hears nothing more from its web view.
    view->FirePageStarted("https://pay.cardroom.example/late");
    // The late start would have set mTopUrl, so the unchanged first address shows that the event
    // was not passed on.
    EXPECT_EQ(page->mTopUrl, kFirst);
}

TEST_F(WebPage, BackReturnsToTheFirstPageAndBackOnTheFirstPageCloses) {
    MakePage();
    engine::WebView* view = View();
    ASSERT_TRUE(view);
    // A redirect: the page started as one address and finished as another.
    view->FirePageStarted("https://pay.cardroom.example/redirect");
    // After this mTopUrl is the landed address, which differs from the first one, so the next back
    // has somewhere to return to.
    view->FirePageFinished("https://pay.cardroom.example/landed", 200);
    // Drops the start and finish entries, so the list then holds only what going back causes.
    seen.clear();
    page->GoBackPage();
    EXPECT_EQ(view->LoadedUrls(), (std::vector<std::string>{kFirst, kFirst}));
    EXPECT_EQ(page->mTopUrl, kFirst);
    EXPECT_TRUE(seen.empty());
    page->GoBackPage();
    EXPECT_EQ(seen, std::vector<std::string>{"close"});
    // Still two loads, the opening one and the one from the first back: the second back closed the
    // page without loading anything.
    EXPECT_EQ(view->LoadedUrls().size(), 2u);
}

// Closing is not guarded against repeats: two calls to Clean give two close entries, so an owner's
// close action has to bear being run again.
TEST_F(WebPage, CleanRunsTheOwnersCloseActionEvenWhenAlreadyClosed) {
    MakePage();
    page->Clean();
    page->Clean();
    EXPECT_EQ(seen, (std::vector<std::string>{"close", "close"}));
}

TEST_F(WebPage, AnAddressThatIsNotHttpsIsRefusedAndThePageCloses) {
    for (const char* address : {"http://pay.cardroom.example/start", "file:///etc/passwd", "javascript:alert(1)"}) {
        seen.clear();
        MakePage(address);
        engine::WebView* view = View();
        ASSERT_TRUE(view);
        // The refusal is counted as soon as the page is shown, while the error and the close are
        // looked for only after two frames.
        EXPECT_EQ(view->RefusedCount(), 1) << address;
        EXPECT_TRUE(view->LoadedUrls().empty()) << address;
        Frame();
        Frame();
        ASSERT_EQ(seen.size(), 2u) << address;
        // rfind with position 0 matches only at the start, so the code is checked and the wording
        // of the message is left free.
        EXPECT_EQ(seen[0].rfind("error " + std::to_string(engine::WebView::kRefusedError), 0), 0u) << seen[0];
        EXPECT_EQ(seen[1], "close");
    }
}

}  // namespace
}  // namespace poke
