// The GL target draws part of a frame when asked (the 3D pass) and the
// rest at its end: the picture is the one a single submission gives.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/render/GlTarget.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

using namespace test;

constexpr int kSide = 32;

// A flat quad over the pixels [x0, x1) x [y0, y1), top-left origin.
std::vector<DrawVertex> Quad(float x0, float y0, float x1, float y1, uint8_t r, uint8_t g, uint8_t b) {
    std::vector<DrawVertex> q(4);
    const float xs[4] = {x0, x0, x1, x1}, ys[4] = {y1, y0, y0, y1};
    for (int k = 0; k < 4; ++k) {
        q[k].x = xs[k];
        q[k].y = ys[k];
        q[k].r = r;
        q[k].g = g;
        q[k].b = b;
    }
    return q;
}

// Two triangles of a mesh covering the whole screen at depth value z.
std::vector<DrawVertex> Wall(float z, uint8_t r, uint8_t g, uint8_t b) {
    std::vector<DrawVertex> quad = Quad(0.f, 0.f, kSide, kSide, r, g, b);
    std::vector<DrawVertex> tris;
    for (int k : {0, 1, 2, 0, 2, 3}) {
        DrawVertex v = quad[static_cast<size_t>(k)];
        v.z = z;
        tris.push_back(v);
    }
    return tris;
}

class GlTargetSubmit : public ::testing::Test {
protected:
    void SetUp() override {
        if (!NoGlReason().empty()) GTEST_SKIP() << "no GL context can be made: " << NoGlReason();
        auto context = GlContext::Headless();
        ASSERT_TRUE(context);
        auto target = GlTarget::Create(std::move(*context));
        ASSERT_TRUE(target);
        gl = std::move(*target);
    }

    // One frame: a far red wall, a near green strip across its middle, a
    // blue quad over the left half, a white one over the right half in the
    // same run as the blue; `submitAfter` counts the steps after which the
    // frame so far is submitted.
    RgbaImage Frame(const std::vector<int>& submitAfter) {
        const uint8_t clear[4] = {0, 0, 0, 255};
        EXPECT_TRUE(gl->Begin(kSide, kSide, clear));
        gl->SetClip({0, 0, kSide, kSide});
        const RenderTarget::Bound plain;
        auto submit = [&](int step) {
            if (std::find(submitAfter.begin(), submitAfter.end(), step) != submitAfter.end()) gl->Submit();
        };
        const auto far = Wall(0.5f, 255, 0, 0);
        gl->DrawTriangles(plain, far.data(), far.size());
        submit(0);
        std::vector<DrawVertex> strip = Wall(-0.5f, 0, 255, 0);
        for (auto& v : strip) v.y = v.y < kSide / 2 ? 12.f : 20.f;
        gl->DrawTriangles(plain, strip.data(), strip.size());
        submit(1);
        const auto blue = Quad(0.f, 0.f, kSide / 2, kSide, 0, 0, 255);
        gl->DrawQuads(plain, blue.data(), blue.size());
        submit(2);
        const auto white = Quad(kSide / 2, 4.f, kSide, 8.f, 255, 255, 255);
        gl->DrawQuads(plain, white.data(), white.size());
        gl->End();
        RgbaImage image;
        EXPECT_TRUE(gl->ReadBackInto(image));
        return image;
    }

    std::unique_ptr<GlTarget> gl;
};

TEST_F(GlTargetSubmit, SubmittingPartOfAFrameDrawsWhatOneSubmissionDraws) {
    const RgbaImage whole = Frame({});
    // The picture itself: the strip over the far wall, the quads over both.
    EXPECT_EQ(At(whole, 24, 16), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(At(whole, 24, 2), kRed);
    EXPECT_EQ(At(whole, 4, 16), kBlue);
    EXPECT_EQ(At(whole, 24, kSide - 1 - 6), (Rgba{255, 255, 255, 255}));
    const std::vector<std::vector<int>> cases = {{0}, {1}, {2}, {0, 1}, {1, 2}, {0, 1, 2}};
    for (const auto& points : cases) {
        SCOPED_TRACE(::testing::PrintToString(points));
        const RgbaImage part = Frame(points);
        EXPECT_EQ(part.pixels, whole.pixels);
    }
}

}  // namespace
}  // namespace engine
