/*
 * Checks how a renderer picks its backend, how it reports what drew, and whether GL textures a
 * tilted quad with correct perspective. The backend comes from the configuration or from SetKind,
 * and the running text is read after a picture has been drawn. The perspective test works out each
 * pixel's colour by casting a ray at the quad, independently of the drawing code, and compares
 * both backends with that answer.
 */
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/platform/Config.h"
#include "engine/render/PixelTexture.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UIScreen.h"
#include "engine/ui/widgets/RawImage.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/log/LogCapture.h"

namespace engine {
namespace {

using namespace test;

// This is a macro because GTEST_SKIP returns from the function it stands in; inside a helper
// function it would end only the helper and the test would run on.
#define REQUIRE_GL()                                                                   \
    if (!NoGlReason().empty()) GTEST_SKIP() << "no GL context can be made: " << NoGlReason()

class RendererBackend : public RenderTest {
protected:
    // The configuration outlives a single test, so the key is cleared here; otherwise the last
    // value set would reach renderers built by later tests.
    void TearDown() override {
        Config::Clear(Renderer::kRendererKey);
        RenderTest::TearDown();
    }
};

TEST_F(RendererBackend, TheConfigurationChoosesTheBackend) {
    struct Case {
        const char* value;
        RendererKind kind;
    };
    for (const Case& c : {Case{"gl", RendererKind::Gl}, Case{"software", RendererKind::Software},
                          Case{"auto", RendererKind::Auto}, Case{"", RendererKind::Auto},
                          Case{"vulkan", RendererKind::Auto}}) {
        // The value is set before a new Renderer is built for the case. The fixture's own renderer
        // exists before the test body runs, so it is not used here. Empty and unknown names such
        // as "vulkan" must both give Auto.
        Config::Set(Renderer::kRendererKey, c.value);
        Renderer r;
        EXPECT_EQ(r.kind(), c.kind) << "\"" << c.value << "\"";
    }
}

// Auto takes GL where a context can be made; what ran is logged once, not
// every picture, and again only when it changes.
TEST_F(RendererBackend, WhatDrewIsLoggedOncePerChange) {
    REQUIRE_GL();
    poke::test::LogCapture log;
    AddImage(canvasGo, "red", {0.f, 0.f, 8.f, 8.f}, {1.f, 0.f, 0.f, 1.f});
    ASSERT_TRUE(renderer.RenderToImage(16, 16));
    ASSERT_TRUE(renderer.RenderToImage(16, 16));
    EXPECT_EQ(renderer.running().rfind("gl (", 0), 0u) << renderer.running();
    EXPECT_NE(renderer.running().find("OpenGL"), std::string::npos) << renderer.running();
    EXPECT_EQ(log.Count("renderer: gl ("), 1);

    renderer.SetKind(RendererKind::Software);
    ASSERT_TRUE(renderer.RenderToImage(16, 16));
    EXPECT_EQ(renderer.running(), "software (asked for)");
    EXPECT_EQ(log.Count("renderer: software (asked for)"), 1);
}

// A checkerboard quad tilted away from a perspective camera: each pixel must
// show the texel where the ray through its centre meets the quad. An affine
// mapping (the software renderer's) bends the cells along the diagonal.
TEST_F(RendererBackend, TiltedQuadsAreTexturedPerspectiveCorrect) {
    REQUIRE_GL();
    constexpr int kSide = 256, kTexels = 64, kCells = 8;
    RgbaImage checker;
    checker.width = checker.height = kTexels;
    checker.pixels.resize(kTexels * kTexels * 4);
    for (int y = 0; y < kTexels; ++y)
        for (int x = 0; x < kTexels; ++x) {
            // A cell is 64 / 8 = 8 texels wide. Texel (9, 0) lies in cell (1, 0), an odd sum, so
            // it is black; texel (9, 8) lies in cell (1, 1), an even sum, so it is white.
            uint8_t v = ((x / (kTexels / kCells) + y / (kTexels / kCells)) % 2 == 0) ? 255 : 0;
            uint8_t* p = &checker.pixels[(y * kTexels + x) * 4];
            p[0] = p[1] = p[2] = v;
            p[3] = 255;
        }

    auto* cam = World::Instance().CreateObject("Cam")->AddComponent<Camera>();
    cam->SetPosition({0.f, 0.f, -10.f});
    auto* worldGo = AddCanvas("world", 0);
    auto* canvas = worldGo->GetComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = Handle<Camera>(cam);
    canvas->planeDistance = 10.f;
    auto* quadGo = AddBox(worldGo, "quad", {0.f, 0.f, 160.f, 160.f});
    auto* rt = RectTransform::Of(quadGo);
    // AddBox places by the lower-left corner. With the pivot and position moved to the middle, the
    // untilted quad spans 48 to 208 on both axes and the tilt turns it about the picture's centre.
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {kSide / 2.f, kSide / 2.f};
    rt->localRotation = glm::angleAxis(glm::radians(55.f), glm::vec3(1.f, 0.f, 0.f));
    auto* raw = quadGo->AddComponent<RawImage>();
    raw->SetTexture(std::make_shared<PixelTexture>("checker", checker));

    // The cell each pixel centre must show: -1 off the quad or too near a
    // cell's edge to call, else 255 (white) or 0.
    auto expected = [&](int px, int rowFromTop) {
        // Drawing places the canvas, so the matrix is read at each call, and this lambda gives
        // right answers only after a picture has been rendered.
        glm::mat4 m = rt->localToWorldMatrix();
        // Rows count from the top but screen y from the bottom: row 0 becomes y 255.5 and row 255
        // becomes 0.5, both pixel centres.
        auto cast = cam->ScreenPointToRay({px + 0.5f, kSide - rowFromTop - 0.5f});
        if (!cast) return -1;
        const Ray& ray = *cast;
        glm::vec3 origin = glm::vec3(m * glm::vec4(0.f, 0.f, 0.f, 1.f));
        glm::vec3 normal = glm::normalize(glm::vec3(m * glm::vec4(0.f, 0.f, 1.f, 0.f)));
        float along = glm::dot(ray.direction, normal);
        if (std::abs(along) < 1e-6f) return -1;
        // This is the ray's distance to the quad's plane. The normal appears in both dividend and
        // divisor, so its sign cancels out; a ray almost parallel to the plane was turned away
        // above because the divisor would be near zero.
        glm::vec3 hit = ray.GetPoint(glm::dot(origin - ray.origin, normal) / along);
        glm::vec3 local = glm::vec3(glm::inverse(m) * glm::vec4(hit, 1.f));
        Rect r = rt->rect();
        float u = (local.x - r.xMin()) / r.width, v = (local.y - r.yMin()) / r.height;
        if (u < 0.f || u >= 1.f || v < 0.f || v >= 1.f) return -1;
        float cu = u * kCells, cv = (1.f - v) * kCells;  // texture rows run top first
        // Filtering may blend two cells near their border, so 3.1 is skipped while 3.5 is kept.
        auto nearEdge = [](float c) { return std::abs(c - std::round(c)) < 0.2f; };
        if (nearEdge(cu) || nearEdge(cv)) return -1;
        return (static_cast<int>(cu) + static_cast<int>(cv)) % 2 == 0 ? 255 : 0;
    };
    // Returns how many checked pixels are wrong, or -1 without a picture, a value that fails both
    // expectations below.
    auto wrong = [&](RendererKind kind, int& checked) {
        renderer.SetKind(kind);
        auto img = renderer.RenderToImage(kSide, kSide);
        EXPECT_TRUE(img);
        if (!img) return -1;
        if (const char* dir = std::getenv("POKE_RENDER_SHOTS")) {
            auto png = PngCodec::Encode(*img);
            std::ofstream(std::string(dir) + "/tilted_" + (kind == RendererKind::Gl ? "gl" : "software") + ".png",
                          std::ios::binary)
                .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
        }
        UIScreen::SetSize(kSide, kSide);  // the rays are cast over the drawn screen
        int bad = 0;
        checked = 0;
        for (int row = 0; row < kSide; row += 2)
            for (int x = 0; x < kSide; x += 2) {
                int want = expected(x, row);
                if (want < 0) continue;
                ++checked;
                // The checkerboard is grey, so the red channel alone tells white from black.
                int got = img->pixels[(static_cast<size_t>(row) * kSide + x) * 4];
                bad += std::abs(got - want) > 16;
            }
        return bad;
    };
    int checked = 0;
    EXPECT_EQ(wrong(RendererKind::Gl, checked), 0) << "of " << checked;
    // Without this, a fault that made every pixel count as off the quad would pass with zero wrong
    // pixels.
    EXPECT_GT(checked, 1000);
    // The fixture does show the fault it guards against.
    EXPECT_GT(wrong(RendererKind::Software, checked), checked / 50) << "of " << checked;
}

}  // namespace
}  // namespace engine
