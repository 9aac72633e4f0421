#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/DeviceBridge.h"
#include "engine/device/WebView.h"
#include "engine/platform/Application.h"
#include "tests/engine/device/DeviceTestSupport.h"
#include "tests/support/log/LogCapture.h"

namespace engine {
namespace {

// With SDL's video subsystem up (its dummy driver: no display needed), as in
// the window.
struct WindowUp : test::DeviceTest {
    void SetUp() override {
        DeviceTest::SetUp();
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    void TearDown() override {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        DeviceTest::TearDown();
    }
};

TEST_F(WindowUp, ClipboardGoesThroughTheDesktops) {
    DeviceBridge::CopyText("<DUVEK:12:ab");
    char* desktop = SDL_GetClipboardText();
    ASSERT_NE(desktop, nullptr);
    EXPECT_STREQ(desktop, "<DUVEK:12:ab");
    SDL_free(desktop);

    // Copied in another program: that is what a paste gives.
    ASSERT_EQ(SDL_SetClipboardText("from elsewhere"), 0);
    EXPECT_EQ(DeviceBridge::PasteText(), "from elsewhere");
}

TEST_F(WindowUp, WebViewHandsHttpsAddressesToTheBrowserOnly) {
    poke::test::LogCapture log;
    WebView view;
    EXPECT_TRUE(view.Load("https://pay.example/order"));
    EXPECT_FALSE(view.Load("http://pay.example/order"));
    EXPECT_EQ(Application::RecordedUrls(), std::vector<std::string>{"https://pay.example/order"});
}

}  // namespace
}  // namespace engine
