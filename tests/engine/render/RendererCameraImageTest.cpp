/*
 * Checks that rendering through one camera draws only the canvases bound to that camera, on each
 * backend. The fixture builds two camera canvases and an overlay whose boxes do not overlap, so
 * one sampled pixel per box tells which canvases were drawn. The tests then vary the camera, the
 * picture size and whether the camera has anything to show.
 */
#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIScreen.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

using test::At;
using test::kBlack;
using test::kBlue;
using test::kRed;

constexpr test::Rgba kGreen{0, 255, 0, 255};

// Two cameras, each with its own camera canvas, under an overlay canvas.
class CameraPicture : public test::RenderTest, public ::testing::WithParamInterface<RendererKind> {
protected:
    // The base SetUp comes first because it resets the engine, which would otherwise discard the
    // scene. A skip returns before the cameras are made, and the test body does not run.
    void SetUp() override {
        RenderTest::SetUp();
        if (GetParam() == RendererKind::Gl && !test::NoGlReason().empty())
            GTEST_SKIP() << "no GL context can be made: " << test::NoGlReason();
        renderer.SetKind(GetParam());
        table = AddCamera("TableCamera", 0);
        hud = AddCamera("HudCamera", 1);
        AddImage(CameraCanvas("table", table, 0), "red", {0.f, 0.f, 32.f, 32.f}, {1.f, 0.f, 0.f, 1.f});
        AddImage(CameraCanvas("hud", hud, 10), "blue", {32.f, 32.f, 32.f, 32.f}, {0.f, 0.f, 1.f, 1.f});
        AddImage(canvasGo, "green", {0.f, 48.f, 16.f, 16.f}, {0.f, 1.f, 0.f, 1.f});
    }
    Camera* AddCamera(const std::string& name, float depth) {
        auto* cam = World::Instance().CreateObject(name)->AddComponent<Camera>();
        // Both cameras stand at the same place, so their positions cannot keep the canvases apart;
        // only the canvas's worldCamera does.
        cam->SetPosition({0.f, 0.f, -10.f});
        cam->depth = depth;
        return cam;
    }
    GameObject* CameraCanvas(const std::string& name, Camera* cam, int order) {
        auto* go = AddCanvas(name, order);
        auto* canvas = go->GetComponent<Canvas>();
        canvas->renderMode = RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = Handle<Camera>(cam);
        canvas->planeDistance = 10.f;
        return go;
    }
    Camera* table = nullptr;
    Camera* hud = nullptr;
};

TEST_P(CameraPicture, OnlyTheGivenCamerasCanvasesAreDrawn) {
    struct Case {
        const char* name;
        Camera* camera;
        test::Rgba lowerLeft, upperRight;
    };
    const Case cases[] = {{"table", table, kRed, kBlack}, {"hud", hud, kBlack, kBlue}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto img = renderer.RenderCameraToImage(*c.camera, 64, 64);
        ASSERT_TRUE(img.has_value());
        ASSERT_EQ(img->width, 64);
        ASSERT_EQ(img->height, 64);
        EXPECT_EQ(At(*img, 4, 4), c.lowerLeft);
        EXPECT_EQ(At(*img, 48, 48), c.upperRight);
        EXPECT_EQ(At(*img, 4, 56), kBlack) << "overlays belong to no camera";
    }
    // The whole screen still has everything.
    auto all = Shoot();
    EXPECT_EQ(At(all, 4, 4), kRed);
    EXPECT_EQ(At(all, 48, 48), kBlue);
    EXPECT_EQ(At(all, 4, 56), kGreen);
}

TEST_P(CameraPicture, APictureAtAnotherSizeLeavesTheScreenSizeAlone) {
    // The screen gets a known size first, so that a 128 by 32 left behind by the picture would
    // show.
    UIScreen::SetSize(64, 64);
    auto img = renderer.RenderCameraToImage(*table, 128, 32);
    ASSERT_TRUE(img.has_value());
    EXPECT_EQ(img->width, 128);
    EXPECT_EQ(img->height, 32);
    EXPECT_EQ(UIScreen::width(), 64);
    EXPECT_EQ(UIScreen::height(), 64);
    // A zero width and a negative height must each give no picture.
    for (auto [w, h] : {std::pair{0, 64}, std::pair{64, -1}}) {
        SCOPED_TRACE(w);
        EXPECT_FALSE(renderer.RenderCameraToImage(*table, w, h).has_value());
    }
}

// The red box from SetUp is 32 pixels wide and would cover this whole 16 by 16 picture if another
// camera's canvas were drawn, so black at two corners and the middle rules that out.
TEST_P(CameraPicture, ACameraWithNothingToDrawGivesTheClearColour) {
    Camera* empty = AddCamera("EmptyCamera", 5);
    auto img = renderer.RenderCameraToImage(*empty, 16, 16);
    ASSERT_TRUE(img.has_value());
    for (auto [x, y] : {std::pair{0, 0}, std::pair{8, 8}, std::pair{15, 15}}) EXPECT_EQ(At(*img, x, y), kBlack);
}

INSTANTIATE_TEST_SUITE_P(Backends, CameraPicture, ::testing::ValuesIn(test::kBackends), test::BackendName);

}  // namespace
}  // namespace engine
