/*
 * Drives WebView without a window and checks what its owner hears and what the view records.
 * Events turns handler calls into strings, so a test can compare order and arguments in one
 * vector. The Fire methods reach the handlers at once, while a refused address and the completion
 * of Show are held until the next Frame() call. A view destroyed before that frame must drop both.
 */
#include "engine/device/WebView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "tests/engine/device/DeviceTestSupport.h"
#include "tests/support/log/LogCapture.h"

namespace engine {
namespace {

using test::DeviceTest;

// What the owner of a web view hears.
struct Events {
    std::vector<std::string> seen;
    // The handlers capture this, so the Events object must stay in place while the view can still
    // fire.
    void Attach(WebView& view) {
        view.OnPageStarted([this](const std::string& url) { seen.push_back("start " + url); });
        view.OnPageFinished([this](int status, const std::string& url) {
            seen.push_back("finish " + std::to_string(status) + " " + url);
        });
        view.OnPageErrorReceived([this](int code, const std::string& message) {
            seen.push_back("error " + std::to_string(code) + " " + message);
        });
    }
};

TEST_F(DeviceTest, WebViewLoadsHttpsOnlyAndRefusesTheRestWithALaterPageError) {
    const char* refused[] = {"http://pay.example/order?id=77", "javascript:alert(1)", "file:///etc/passwd",
                             "HTTPS://", "https://pay.example/a b", "//pay.example/x", ""};
    for (const char* url : refused) {
        WebView view;
        Events events;
        events.Attach(view);
        poke::test::LogCapture log;
        EXPECT_FALSE(view.Load(url)) << url;
        EXPECT_TRUE(view.LoadedUrls().empty());
        EXPECT_EQ(log.Count(LogType::Error, "only https"), 1) << url;
        // The empty address has no text that could be looked for in the log.
        if (*url) {
            EXPECT_FALSE(log.Has(url)) << "the address is not logged";
        }
        EXPECT_TRUE(events.seen.empty()) << "the refusal arrives later";
        Frame();
        ASSERT_EQ(events.seen.size(), 1u) << url;
        // rfind with position 0 matches only at the start, so the code is checked and the message
        // stays free.
        EXPECT_EQ(events.seen[0].rfind("error " + std::to_string(WebView::kRefusedError), 0), 0u);
    }

    WebView view;
    EXPECT_TRUE(view.Load("https://pay.example/order?id=77"));
    EXPECT_TRUE(view.Load("HTTPS://pay.example/back"));
    // The scheme is matched without case, but the address is recorded as it was given.
    EXPECT_EQ(view.LoadedUrls(), (std::vector<std::string>{"https://pay.example/order?id=77", "HTTPS://pay.example/back"}));
    EXPECT_EQ(view.RefusedCount(), 0);
    EXPECT_TRUE(Application::RecordedUrls().empty()) << "no browser without a window";
}

TEST_F(DeviceTest, WebViewFiresItsFourEventsWithTheirArguments) {
    WebView view;
    Events events;
    events.Attach(view);
    int closeAsks = 0;
    view.OnShouldClose([&] {
        ++closeAsks;
        // True on the first ask and false on the second, which shows that FireShouldClose passes
        // the handler's answer through.
        return closeAsks == 1;
    });
    view.FirePageStarted("https://a.example/");
    // The address comes first here, while the handler receives the status first.
    view.FirePageFinished("https://b.example/", 200);
    view.FirePageError(-6, "timed out");
    EXPECT_TRUE(view.FireShouldClose());
    EXPECT_FALSE(view.FireShouldClose());
    EXPECT_EQ(events.seen, (std::vector<std::string>{"start https://a.example/", "finish 200 https://b.example/",
                                                     "error -6 timed out"}));

    WebView bare;  // no handlers: events are no-ops and it may close
    bare.FirePageStarted("https://a.example/");
    EXPECT_TRUE(bare.FireShouldClose());
}

TEST_F(DeviceTest, WebViewRecordsItsShowAndFrameCalls) {
    WebView view;
    view.SetReferenceRect({10, 20, 300, 400});
    view.UpdateFrame();
    bool shown = false;
    view.Show(false, 0, 0.4f, [&] { shown = true; });
    view.CleanCache();
    EXPECT_EQ(view.ReferenceRect(), (WebView::Rect{10, 20, 300, 400}));
    EXPECT_EQ(view.FrameUpdates(), 1);
    ASSERT_EQ(view.ShowCalls().size(), 1u);
    EXPECT_FLOAT_EQ(view.ShowCalls()[0].duration, 0.4f);
    EXPECT_EQ(view.CacheCleans(), 1);
    EXPECT_FALSE(shown);
    Frame();
    EXPECT_TRUE(shown);
}

TEST_F(DeviceTest, AWebViewGoneBeforeItsRefusalArrivesHearsNothing) {
    poke::test::LogCapture log;
    int errors = 0;
    {
        auto view = std::make_unique<WebView>();
        view->OnPageErrorReceived([&](int, const std::string&) { ++errors; });
        // Both pending callbacks raise the same counter, so a zero after the frame proves that
        // neither ran.
        view->Show(false, 0, 0.4f, [&] { ++errors; });
        EXPECT_FALSE(view->Load("http://x.example/"));
    }
    Frame();
    EXPECT_EQ(errors, 0);
}

}  // namespace
}  // namespace engine
