// Particles as both backends draw them: among the canvases by sort order,
// with their sprite's picture, only for cameras that see their layer.
#include <memory>
#include <optional>
#include <string>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/PixelTexture.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Camera.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/log/LogCapture.h"

namespace engine {
namespace {

using namespace test;

constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kYellow{255, 255, 0, 255};
constexpr Rgba kMagenta{255, 0, 255, 255};

class RendererParticles : public RenderTest, public ::testing::WithParamInterface<RendererKind> {
protected:
    // A skip returns from here at once, so SetKind is not reached for a GL that cannot run and the
    // test's body does not start.
    void SetUp() override {
        RenderTest::SetUp();
        if (GetParam() == RendererKind::Gl && !NoGlReason().empty())
            GTEST_SKIP() << "no GL context can be made: " << NoGlReason();
        renderer.SetKind(GetParam());
    }
    // One still particle of `size` at screen pixel (32, 32) under `parent`.
    ParticleSystem* StillParticle(GameObject* parent, float size, Color color, int sortingOrder) {
        // The box has no size, so the particle's centre is the box's corner, and with no speed it
        // stays there.
        auto* ps = AddBox(parent, "fx", {32.f, 32.f, 0.f, 0.f})->AddComponent<ParticleSystem>();
        ps->rateOverTime = 0.f;
        // With the rate at zero, this burst of one at time 0 is the only source of particles. Its
        // life of 10 seconds outlasts the test, and equal lower and upper bounds leave nothing to
        // chance.
        ps->bursts = {{0.f, 1}};
        ps->startLifetime = {10.f, 10.f};
        ps->startSpeed = {0.f, 0.f};
        ps->startSize = {size, size};
        ps->color = color;
        ps->sortingOrder = sortingOrder;
        // The burst fires only as time advances, so without this step there would be nothing to
        // draw yet.
        Engine::Instance().Step(1.0 / 30);
        return ps;
    }
};

TEST_P(RendererParticles, DrawAboveTheCanvasBelowAndUnderTheCanvasAbove) {
    struct Case {
        const char* name;
        int sortingOrder;
        Rgba left, right;  // the particle's halves, the right one under the upper canvas's red
    };
    // The blue canvas has order 0 and the red one 20, so -5, 10 and 30 fall below, between and
    // above them. At 24 wide the particle covers 20 to 44 both ways, and the red starts at x 36: x
    // 24 tests it against blue alone, x 40 against red as well.
    const Case cases[] = {
        {"under both canvases", -5, kBlue, kRed},
        {"between them", 10, kGreen, kRed},
        {"over both", 30, kGreen, kGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty world, or the last case's canvases and particle would
        // still be drawn. The reset takes the fixture's canvas too, so it is made again.
        Engine::ResetForTests();
        canvasGo = AddCanvas("below", 0);
        AddImage(canvasGo, "blue", {0.f, 0.f, 64.f, 64.f}, {0.f, 0.f, 1.f, 1.f});
        AddImage(AddCanvas("above", 20), "red", {36.f, 0.f, 28.f, 64.f}, {1.f, 0.f, 0.f, 1.f});
        ParticleSystem* ps = StillParticle(canvasGo, 24.f, {0.f, 1.f, 0.f, 1.f}, c.sortingOrder);
        RgbaImage shot = Shoot(64, 64);
        EXPECT_EQ(At(shot, 24, 32), c.left);
        // Close to the particle's corner: without a sprite it fills its whole square.
        EXPECT_EQ(At(shot, 22, 42), c.left);
        EXPECT_EQ(At(shot, 40, 32), c.right);
        EXPECT_EQ(At(shot, 40, 42), c.right);
        EXPECT_EQ(At(shot, 50, 32), kRed) << "past the particle";
        EXPECT_EQ(At(shot, 32, 48), kBlue) << "past the particle";
        EXPECT_EQ(At(shot, 32, 17), kBlue) << "past the particle";
        // Hidden, it draws nothing.
        ps->gameObject()->SetActive(false);
        shot = Shoot(64, 64);
        EXPECT_EQ(At(shot, 24, 32), kBlue);
    }
}

TEST_P(RendererParticles, EachParticleShowsItsSpriteUprightAtItsAspectAndFade) {
    // 8 x 4 texels, the top row yellow and the bottom magenta: a particle 24
    // wide stands 12 high, yellow over magenta.
    RgbaImage pixels;
    pixels.width = 8;
    pixels.height = 4;
    pixels.pixels.resize(8 * 4 * 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            // Row 0 is the top one and a texel takes four bytes: x 3 in row 2 starts at (2 * 8 +
            // 3) * 4 = 76 and is magenta.
            uint8_t* p = &pixels.pixels[static_cast<size_t>((y * 8 + x) * 4)];
            p[0] = 255;
            p[1] = y < 2 ? 255 : 0;
            p[2] = y < 2 ? 0 : 255;
            p[3] = 255;
        }
    AddImage(canvasGo, "blue", {0.f, 0.f, 64.f, 64.f}, {0.f, 0.f, 1.f, 1.f});
    ParticleSystem* ps = StillParticle(canvasGo, 0.f, Color::White(), 5);
    ps->sprite = Sprite::Create("twotone", std::make_shared<PixelTexture>("twotone", pixels));
    // The helper has already released a particle of size 0. It is cleared and the system started
    // over, so that the burst at time 0 fires again in the next step, now with the sprite and the
    // new size.
    ps->Clear();
    ps->startSize = {24.f, 24.f};
    ps->bursts = {{0.f, 1}};
    ps->Stop();
    ps->Play();
    Engine::Instance().Step(1.0 / 30);
    RgbaImage shot = Shoot(64, 64);
    // Centred on y 32 and 12 high, the picture spans y 26 to 38, with yellow above 32 and magenta
    // below.
    EXPECT_EQ(At(shot, 32, 35), kYellow);
    EXPECT_EQ(At(shot, 32, 28), kMagenta);
    EXPECT_EQ(At(shot, 42, 28), kMagenta);
    EXPECT_EQ(At(shot, 32, 40), kBlue) << "above its 12 pixels";
    EXPECT_EQ(At(shot, 32, 23), kBlue) << "below its 12 pixels";

    // Faded to half over blue.
    ps->alphaOverLifetime = {{{0.f, 0.5f}}};
    // The fade reaches the particle already alive, with no restart. Half of yellow and half of
    // blue come to 127.5 in each colour channel, hence the tolerance.
    shot = Shoot(64, 64);
    EXPECT_TRUE(Near(At(shot, 32, 35), {128, 128, 128, 255}, 3))
        << ::testing::PrintToString(At(shot, 32, 35));
}

TEST_P(RendererParticles, ACameraCanvasDrawsThemOnlyOnALayerItsCameraSees) {
    auto* cam = World::Instance().CreateObject("UICamera")->AddComponent<Camera>();
    cam->SetPosition({0.f, 0.f, -10.f});
    cam->cullingMask = Layers::GetMask({"UI"});
    auto* canvas = canvasGo->GetComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = Handle<Camera>(cam);
    // From z -10, a distance of 10 puts the canvas at z 0.
    canvas->planeDistance = 10.f;
    AddImage(canvasGo, "blue", {0.f, 0.f, 64.f, 64.f}, {0.f, 0.f, 1.f, 1.f});
    // Order 10 is above the canvas, so only the layer can keep the particle from showing.
    ParticleSystem* ps = StillParticle(canvasGo, 16.f, {0.f, 1.f, 0.f, 1.f}, 10);
    EXPECT_EQ(At(Shoot(64, 64), 32, 32), kBlue) << "on the default layer the camera does not see";
    Layers::SetLayerRecursively(ps->gameObject(), Layers::NameToLayer("UI"));
    EXPECT_EQ(At(Shoot(64, 64), 32, 32), kGreen);
}

TEST_P(RendererParticles, AnUnreadablePictureIsLoggedAndDrawnPlain) {
    std::optional<::poke::test::LogCapture> capture;
    capture.emplace();
    ParticleSystem* ps = StillParticle(canvasGo, 16.f, {0.f, 1.f, 0.f, 1.f}, 10);
    // This texture has a key and a size but no pixels, so the picture must be loaded by its key,
    // and that fails. The particle then falls back to its plain colour.
    ps->sprite = Sprite::Create("gone", std::make_shared<TextureRef>("gone", 8, 8));
    EXPECT_EQ(At(Shoot(64, 64), 32, 32), kGreen);
    EXPECT_EQ(capture->Count("renderer: image drawn without a picture: Canvas/fx gone"), 1)
        << ::testing::PrintToString(capture->Texts());
}

// Runs each test above once for each backend, with the backend's name in the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, RendererParticles, ::testing::ValuesIn(kBackends), BackendName);

}  // namespace
}  // namespace engine
