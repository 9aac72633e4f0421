/*
 * Boots the app once for each named screen and checks that GL and the software renderer draw it
 * alike. Content, client services and the start screen are set up in that order, then the engine
 * is stepped until Lua has started and the screen is shown. The settled scene is drawn twice with
 * no step between, so a difference comes from the renderers and not from animation. Pictures are
 * compared by the share of pixels that clearly differ.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "app/BootSequence.h"
#include "app/ClientServices.h"
#include "app/ContentSetup.h"
#include "app/SceneSamples.h"
#include "app/StartScreen.h"
#include "engine/assets/PngCodec.h"
#include "engine/platform/Config.h"
#include "engine/platform/Paths.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"
#include "engine/time/Engine.h"
#include "tests/app/AppTestReset.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

// The share of pixels whose largest channel difference is above 16 levels.
double DifferingShare(const engine::RgbaImage& a, const engine::RgbaImage& b) {
    // Pictures of different shape count as wholly different, which also keeps the loop below
    // inside both buffers.
    if (a.width != b.width || a.height != b.height || a.pixels.size() != b.pixels.size()) return 1.0;
    size_t differing = 0;
    for (size_t i = 0; i + 3 < a.pixels.size(); i += 4) {
        int worst = 0;
        // The bytes are promoted to int before subtracting, so the difference may be negative.
        // Alpha counts like the colours; a pixel off by 16 still agrees, one off by 17 does not.
        for (size_t k = 0; k < 4; ++k) worst = std::max(worst, std::abs(a.pixels[i + k] - b.pixels[i + k]));
        differing += worst > 16;
    }
    return static_cast<double>(differing) / static_cast<double>(a.pixels.size() / 4);
}

// Both pictures, for a person to look at, when POKE_RENDER_SHOTS names a folder.
void Keep(const std::string& name, const engine::RgbaImage& image) {
    // The folder must already exist, as ofstream does not create it. A picture that cannot be
    // encoded or written is dropped without failing the test.
    const char* dir = std::getenv("POKE_RENDER_SHOTS");
    if (!dir) return;
    auto png = engine::PngCodec::Encode(image);
    if (png)
        std::ofstream(std::string(dir) + "/" + name + ".png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
}

// Each screen as `cardroom --scene NAME` builds it ("loading": the loading
// screen alone), settled, then drawn by GL and by the software renderer.
class RendererScenes : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        Reset();
        // Each test gets a new data folder, so nothing an earlier scene stored there is found by
        // this one.
        engine::Paths::SetPersistentDataPath(engine::Paths::MakeTempFolder("render-scenes"));
    }
    void TearDown() override {
        Reset();
        engine::Config::Set("content.builtinRoot", "");
        engine::Config::Set("updateLaunch", "");
        engine::Paths::RestoreDefaults();
    }
    static void Reset() { test::ResetAppForTests(); }
};

TEST_P(RendererScenes, GlDrawsWhatTheSoftwareRendererDraws) {
    // The probe context lives only as long as this if statement, so it is gone before the renderer
    // makes its own.
    if (auto gl = engine::GlContext::Headless(); !gl)
        GTEST_SKIP() << "no GL context can be made: " << gl.error().message;
    const std::string scene = GetParam();
    test::LogCapture log;
    engine::Config::Set("content.builtinRoot", "");
    engine::Config::Set("updateLaunch", "0");
    ContentSetup::Apply(true, ContentSetup::ExecutableDir());
    ClientServices::InstallClientServices();
    engine::Renderer renderer;
    ClientServices::FeedRenderer(renderer);
    ASSERT_TRUE(StartScreen::Build(renderer));
    BootSequence boot;
    bool shown = scene == "loading";
    // The callback is set before Start so that it cannot be missed. The loading screen needs no
    // sample, so for it the wait below is for Lua alone.
    if (!shown) boot.SetAfterConfiguration([&] { shown = SceneSamples::Show(scene); });
    boot.Start();
    // The update's first copy runs on worker threads: bounded in real time.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Engine time moves a thirtieth of a second per step whatever the clock says; the short sleep
    // leaves the worker threads real time to finish.
    while (!(boot.LuaStarted() && shown) && std::chrono::steady_clock::now() < end) {
        engine::Engine::Instance().Step(1.0 / 30);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(boot.LuaStarted() && shown) << (log.Errors().empty() ? "" : log.Errors().back());
    // Thirty steps are one second of engine time for the screen to settle.
    for (int i = 0; i < 30; ++i) engine::Engine::Instance().Step(1.0 / 30);

    renderer.SetKind(engine::RendererKind::Gl);
    auto gl = renderer.RenderToImage(kWidth, kHeight);
    ASSERT_TRUE(gl);
    // The running renderer's name must begin with "gl (", or a fallback to software would be
    // compared with itself and pass.
    ASSERT_EQ(renderer.running().rfind("gl (", 0), 0u) << renderer.running();
    renderer.SetKind(engine::RendererKind::Software);
    auto software = renderer.RenderToImage(kWidth, kHeight);
    ASSERT_TRUE(software);
    Keep(scene + "-gl", *gl);
    Keep(scene + "-software", *software);
    // One pixel in a hundred may differ: 9216 of the 921600 in a 1280 x 720 picture.
    EXPECT_LE(DifferingShare(*gl, *software), 0.01) << scene;
    // Not two empty screens that agree.
    EXPECT_GT(DifferingShare(*gl, engine::RgbaImage{kWidth, kHeight, std::vector<uint8_t>(gl->pixels.size(), 0)}),
              0.5);
}

// The screen's name becomes the end of the test's name, so it must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Screens, RendererScenes,
                         ::testing::Values("loading", "messagebox", "toast", "waitmask", "richtext", "goldfly"),
                         [](const ::testing::TestParamInfo<std::string>& screen) { return screen.param; });

}  // namespace
}  // namespace poke
