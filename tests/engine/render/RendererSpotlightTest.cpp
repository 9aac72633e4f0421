/*
 * Draws a red image with the spotlight shader on every backend in kBackends and checks single
 * pixels of the result. AddSpotlight turns a hole given in screen pixels into the canvas's local
 * units and stores it in the material. The tests then take a 64 x 64 picture and read it back: red
 * is where the image was painted, black where nothing covered the background.
 */
#include <memory>

#include "engine/ui/Canvas.h"
#include "engine/ui/Material.h"
#include "engine/ui/UIScreen.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

using namespace test;

class RendererSpotlight : public RenderTest, public ::testing::WithParamInterface<RendererKind> {
protected:
    void SetUp() override {
        // The base set-up runs first because the renderer's kind is changed on top of it.
        // GTEST_SKIP returns from here, so on a machine without GL the kind is never switched and
        // the test body does not run.
        RenderTest::SetUp();
        if (GetParam() == RendererKind::Gl && !NoGlReason().empty())
            GTEST_SKIP() << "no GL context can be made: " << NoGlReason();
        renderer.SetKind(GetParam());
    }
    // A red spotlight image over `box`, its hole at screen pixel `hole` (y up).
    void AddSpotlight(Rect box, glm::vec2 hole, float radius) {
        Image* image = AddImage(canvasGo, "mask", box, {1.f, 0.f, 0.f, 1.f});
        auto material = std::make_shared<Material>(Material::kSpotlightShader);
        // The hole is given in the canvas's units, as the tutorial's mask gives
        // it, with the canvas fitted to the 64 x 64 screen as the draw fits it.
        UIScreen::SetSize(64, 64);
        canvasGo->GetComponent<Canvas>()->UpdateRootTransform();
        // TransformPoint takes a point in the image's own space, so the box's corner is subtracted
        // first: a hole at 32,32 over a box at 16,16 becomes 16,16.
        const glm::vec3 world = image->rectTransform()->TransformPoint({hole.x - box.x, hole.y - box.y, 0.f});
        const glm::vec3 local = RectTransform::Of(canvasGo)->InverseTransformPoint(world);
        material->SetColor("_Center", {local.x, local.y, 0.f, 0.f});
        material->SetFloat("_Slider", radius);
        image->SetMaterial(material);
    }
};

TEST_P(RendererSpotlight, TheHoleIsClearAndTheRestOfTheImageDark) {
    struct Case {
        const char* name;
        Rect box;
        glm::vec2 hole;
        float radius;
        std::vector<std::pair<glm::ivec2, Rgba>> pixels;  // screen pixels, y up
    };
    // Sample points keep clear of the rim, where backends may round differently. With radius 10
    // about 32,32, the point 38,32 is 6 away and black, while 46,32 is 14 away and red.
    const Case cases[] = {
        {"a hole in the middle", {0.f, 0.f, 64.f, 64.f}, {32.f, 32.f}, 10.f,
         {{{32, 32}, kBlack}, {{38, 32}, kBlack}, {{32, 25}, kBlack}, {{46, 32}, kRed}, {{32, 18}, kRed},
          {{1, 1}, kRed}, {{62, 62}, kRed}, {{1, 62}, kRed}, {{62, 1}, kRed}}},
        {"a hole near a corner", {0.f, 0.f, 64.f, 64.f}, {6.f, 6.f}, 8.f,
         {{{6, 6}, kBlack}, {{1, 1}, kBlack}, {{20, 6}, kRed}, {{60, 60}, kRed}}},
        {"a hole wider than the image lights it all", {0.f, 0.f, 64.f, 64.f}, {32.f, 32.f}, 1500.f,
         {{{1, 1}, kBlack}, {{32, 32}, kBlack}, {{62, 62}, kBlack}}},
        {"the dark part stays inside a smaller image", {16.f, 16.f, 32.f, 32.f}, {32.f, 32.f}, 6.f,
         {{{32, 32}, kBlack}, {{18, 18}, kRed}, {{45, 45}, kRed}, {{10, 32}, kBlack}, {{54, 32}, kBlack},
          {{32, 10}, kBlack}, {{32, 54}, kBlack}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset drops the previous case's image, so the canvas must be made again before
        // anything is added to it.
        Engine::ResetForTests();
        canvasGo = AddCanvas("Canvas", 0);
        AddSpotlight(c.box, c.hole, c.radius);
        const RgbaImage shot = Shoot(64, 64);
        for (const auto& [at, expected] : c.pixels)
            EXPECT_EQ(At(shot, at.x, at.y), expected) << "at " << at.x << "," << at.y;
    }
}

TEST_P(RendererSpotlight, WithoutARadiusTheImageDrawsWhole) {
    Image* image = AddImage(canvasGo, "mask", {0.f, 0.f, 64.f, 64.f}, {1.f, 0.f, 0.f, 1.f});
    // Neither _Center nor _Slider is set here, so the shader runs on the material's defaults.
    image->SetMaterial(std::make_shared<Material>(Material::kSpotlightShader));
    const RgbaImage shot = Shoot(64, 64);
    EXPECT_EQ(At(shot, 32, 32), kRed);
    EXPECT_EQ(At(shot, 1, 1), kRed);
}

INSTANTIATE_TEST_SUITE_P(Backends, RendererSpotlight, ::testing::ValuesIn(kBackends), BackendName);

}  // namespace
}  // namespace engine
