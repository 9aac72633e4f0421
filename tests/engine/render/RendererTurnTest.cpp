#include <string>

#include "engine/device/DeviceScreen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UIScreen.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

using namespace test;

// A layout authored for a portrait phone: a red bar along its top edge,
// a blue one along its bottom, full width.
class RendererTurn : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        renderer.SetKind(RendererKind::Software);
    }
    void Build(int width, int height) {
        Engine::ResetForTests();
        UIScreen::SetSize(width, height);
        canvasGo = AddCanvas("Canvas", 0);
        auto* scaler = canvasGo->AddComponent<CanvasScaler>();
        scaler->referenceResolution = {720.f, 1280.f};
        scaler->screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
        Bar("top", 1.f, {1.f, 0.f, 0.f, 1.f});
        Bar("bottom", 0.f, {0.f, 0.f, 1.f, 1.f});
    }
    void Bar(const std::string& name, float edge, Color colour) {
        auto* go = World::Instance().CreateObject(name, canvasGo);
        auto* rt = go->AddComponent<RectTransform>();
        rt->anchorMin = {0.f, edge};
        rt->anchorMax = {1.f, edge};
        rt->pivot = {0.5f, edge};
        rt->sizeDelta = {0.f, 100.f};
        go->AddComponent<Image>()->SetColor(colour);
    }
    static void Turn(ScreenOrientation to) {
        DeviceScreen::SetOrientation(to);
        for (int i = 0; i < 10 && DeviceScreen::TurnPending(); ++i) (void)DeviceScreen::CurrentSize();
    }
    // The picture a screenshot of a `width` x `height` run takes now.
    RgbaImage Shot(int width, int height) {
        const glm::ivec2 shot = UIScreen::InShape(width, height);
        return Shoot(shot.x, shot.y);
    }
};

// Once the phone has turned the screenshot is portrait, the portrait
// layout spans it (its bars at the picture's top and bottom, edge to edge),
// and after the turn back it is landscape again.
TEST_F(RendererTurn, AScreenshotAfterATurnIsPortraitAndLaidOutForIt) {
    struct Case {
        int w, h;
    };
    for (const Case& c : {Case{1280, 720}, Case{2340, 1080}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Build(c.w, c.h);
        Turn(ScreenOrientation::Portrait);
        const RgbaImage portrait = Shot(c.w, c.h);
        ASSERT_EQ(portrait.width, c.h);
        ASSERT_EQ(portrait.height, c.w);
        // At 720 units across, 100 units are this many pixels.
        const int bar = c.h * 100 / 720;
        for (int x : {1, c.h / 2, c.h - 2}) {
            EXPECT_TRUE(Near(At(portrait, x, c.w - 2), kRed)) << x;
            EXPECT_TRUE(Near(At(portrait, x, 1), kBlue)) << x;
            EXPECT_TRUE(Near(At(portrait, x, c.w / 2), kBlack)) << x;
        }
        EXPECT_TRUE(Near(At(portrait, c.h / 2, c.w - bar + 2), kRed));
        EXPECT_TRUE(Near(At(portrait, c.h / 2, c.w - bar - 3), kBlack));

        Turn(ScreenOrientation::LandscapeLeft);
        const RgbaImage landscape = Shot(c.w, c.h);
        EXPECT_EQ(landscape.width, c.w);
        EXPECT_EQ(landscape.height, c.h);
        EXPECT_EQ(UIScreen::size(), glm::vec2(c.w, c.h));
        EXPECT_TRUE(Near(At(landscape, c.w / 2, c.h - 2), kRed));
    }
}

// A window turned with the surface keeps the surface's size where the
// display has room, else is scaled down to fit, its proportions kept.
TEST(RendererWindowTurn, TheTurnedWindowIsScaledToFitTheDisplay) {
    struct Case {
        glm::ivec2 want, room, got;
    };
    for (const Case& c : {Case{{720, 1280}, {1920, 1400}, {720, 1280}}, Case{{720, 1280}, {1920, 1080}, {608, 1080}},
                          Case{{1080, 2340}, {1920, 1050}, {485, 1050}}, Case{{1280, 720}, {1000, 2000}, {1000, 563}},
                          Case{{720, 1280}, {0, 0}, {720, 1280}}}) {
        SCOPED_TRACE(::testing::PrintToString(c.want.x) + "x" + ::testing::PrintToString(c.want.y) + " in " +
                     ::testing::PrintToString(c.room.x) + "x" + ::testing::PrintToString(c.room.y));
        EXPECT_EQ(Renderer::FitToDisplay(c.want, c.room), c.got);
    }
}

}  // namespace
}  // namespace engine
