/*
 * Checks when an image is turned into a flat shadow, how its vertices are moved, and how the round
 * image's mesh is built. The plane height, light direction, frame and on/off switch are static and
 * shared by all shadow images, while an image itself remembers its last position and whether it
 * was last built plain. Tests set the static part first, then build or query an image. Some of
 * them expect the shadow to be off at the start, so this state must not carry over from one test
 * to the next.
 */
#include <cmath>

#include "client/ui/effects/CircleImage.h"
#include "client/ui/effects/ShadowImage.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/effects/EffectsTestSupport.h"

namespace poke {
namespace {

using poke::CircleImage;
using poke::ShadowImage;
using test::Effects;

struct Shadow : Effects {
    // The image stands at the root of the world without a canvas, so its position is a world
    // position.
    ShadowImage& NewImage() {
        auto* go = engine::World::Instance().CreateObject("shadow");
        go->AddComponent<engine::RectTransform>();
        return *go->AddComponent<ShadowImage>();
    }
};

TEST_F(Shadow, OffUntilSetUpAndStrictlyInsideTheFrame) {
    EXPECT_FALSE(ShadowImage::ShadowApplies({0.5f, 0.5f, 0.f}));
    // The arguments are the height of the plane, the light's direction and the frame in x and y.
    ShadowImage::SetShadowInfo(1.f, {0.f, -1.f, 0.f}, {{0.f, 0.f}, {1.f, 1.f}});
    EXPECT_FALSE(ShadowImage::ShadowApplies({0.5f, 0.5f, 0.f}));  // not yet enabled
    ShadowImage::EnableShadow(true);
    EXPECT_TRUE(ShadowImage::ShadowApplies({0.5f, 0.5f, 0.f}));
    EXPECT_FALSE(ShadowImage::ShadowApplies({0.f, 0.5f, 0.f}));  // on the edge
    EXPECT_FALSE(ShadowImage::ShadowApplies({0.5f, 1.f, 0.f}));
}

TEST_F(Shadow, VertexMovesAlongTheLightOntoThePlane) {
    ShadowImage::SetShadowInfo(1.f, {-0.5f, -1.f, 0.25f}, {});
    // The result is the vertex plus t times the light: 2 - 1 = 1, 3 - 2 = 1 and 4 + 0.5 = 4.5.
    glm::vec3 p = ShadowImage::Project({2.f, 3.f, 4.f});
    // t = (1 - 3) / -1 = 2
    EXPECT_FLOAT_EQ(p.x, 1.f);
    EXPECT_FLOAT_EQ(p.y, 1.f);
    EXPECT_FLOAT_EQ(p.z, 4.5f);
    // A light along the plane would send the vertex to infinity: it stays.
    ShadowImage::SetShadowInfo(1.f, {1.f, 0.f, 0.f}, {});
    EXPECT_EQ(ShadowImage::Project({2.f, 3.f, 4.f}), glm::vec3(2.f, 3.f, 4.f));
}

TEST_F(Shadow, RebuildOnlyAfterARealMove) {
    // The frame is wide enough to hold every position below, so only the distance moved decides.
    ShadowImage::SetShadowInfo(1.f, {0.f, -1.f, 0.f}, {{-10.f, -10.f}, {10.f, 10.f}});
    ShadowImage::EnableShadow(true);
    ShadowImage& img = NewImage();
    // The rows depend on their order, as a move that counts becomes the new reference. The last
    // row is measured from 1.01, not from 1.
    struct Step {
        glm::vec3 pos;
        bool dirty;
    } steps[] = {
        {{1.f, 1.f, 0.f}, true},      // first sight: moved from the origin
        {{1.f, 1.f, 0.f}, false},     // still
        {{1.01f, 1.f, 0.f}, true},    // 0.0001 squared
        {{1.011f, 1.f, 0.f}, false},  // 0.000001 squared
    };
    for (const auto& s : steps) EXPECT_EQ(img.CheckImgNeedSetDirty(s.pos), s.dirty) << s.pos.x;
}

TEST_F(Shadow, PlainImageOutsideTheFrameIsNeverRebuilt) {
    ShadowImage::SetShadowInfo(1.f, {0.f, -1.f, 0.f}, {{0.f, 0.f}, {1.f, 1.f}});
    ShadowImage::EnableShadow(true);
    ShadowImage& img = NewImage();
    img.MarkBuilt({5.f, 5.f, 0.f});
    EXPECT_TRUE(img.isDefaultQuad);
    // The image did move, but it was built plain and would be plain again, so a rebuild would
    // change nothing.
    EXPECT_FALSE(img.CheckImgNeedSetDirty({6.f, 5.f, 0.f}));
    // A shadow drawn inside that leaves the frame is rebuilt once, to be drawn plain.
    img.MarkBuilt({0.5f, 0.5f, 0.f});
    EXPECT_FALSE(img.isDefaultQuad);
    EXPECT_TRUE(img.CheckImgNeedSetDirty({6.f, 5.f, 0.f}));
}

TEST_F(Shadow, MeshIsProjectedOnlyInsideTheFrame) {
    ShadowImage& img = NewImage();
    auto* rt = engine::RectTransform::Of(img.gameObject());
    rt->sizeDelta = {2.f, 2.f};
    rt->SetPosition({0.5f, 0.5f, 0.f});
    // A copy, because the second build below replaces the image's own mesh.
    auto plain = img.vertices();
    EXPECT_TRUE(img.isDefaultQuad);
    // The image's position decides, not its corners: it spans -0.5 to 1.5, beyond the frame, yet
    // is projected. Its corner (1.5, 1.5) has t = 2.5 and lands on (-1, -1).
    ShadowImage::SetShadowInfo(-1.f, {-1.f, -1.f, 0.f}, {{0.f, 0.f}, {1.f, 1.f}});
    ShadowImage::EnableShadow(true);
    // Changing the static settings comes after the first build, so the image is marked for a new
    // one.
    img.SetVerticalDirty();
    const auto& shadow = img.vertices();
    EXPECT_FALSE(img.isDefaultQuad);
    ASSERT_EQ(shadow.size(), plain.size());
    for (size_t i = 0; i < shadow.size(); ++i) {
        // Mesh positions are local, while the projection works on world points.
        glm::vec3 world = rt->TransformPoint(shadow[i].position);
        glm::vec3 expect = ShadowImage::Project(rt->TransformPoint(plain[i].position));
        EXPECT_NEAR(world.x, expect.x, 1e-4);
        EXPECT_NEAR(world.y, -1.f, 1e-4);
    }
}

TEST_F(Shadow, LateStepThroughTheRelayRebuildsAMovedImage) {
    ShadowImage::SetShadowInfo(1.f, {0.f, -1.f, 0.f}, {{-10.f, -10.f}, {10.f, 10.f}});
    ShadowImage::EnableShadow(true);
    ShadowImage& img = NewImage();
    auto* rt = engine::RectTransform::Of(img.gameObject());
    rt->SetPosition({1.f, 1.f, 0.f});
    // Building clears the dirty flag, so the flag seen after LateUpdate was set by LateUpdate.
    img.vertices();
    img.LateUpdate();
    EXPECT_TRUE(img.verticesDirty());
    img.vertices();
    img.LateUpdate();  // still
    EXPECT_FALSE(img.verticesDirty());
}

using Circle = Effects;

TEST_F(Circle, FanOfThirtyTrianglesClosedOnTheFirstPoint) {
    const auto& pts = CircleImage::mCircleVert_();
    EXPECT_NEAR(pts[0].x, -0.5f * std::sqrt(0.5f), 1e-5);  // 225 degrees
    EXPECT_NEAR(pts[0].y, -0.5f * std::sqrt(0.5f), 1e-5);
    // Thirty points share the circle, 360 / 30 = 12 degrees apart, so the second is at 225 - 12 =
    // 213. The centre follows them at index 30.
    EXPECT_NEAR(pts[1].x, 0.5f * std::cos(213.f * 3.14159265f / 180.f), 1e-5);  // 12 degrees clockwise
    EXPECT_EQ(pts[30], glm::vec2(0.f, 0.f));

    // Different width and height show that the axes are scaled separately: the first point, about
    // -0.354 on both, goes to about (-35.4, -17.7).
    auto mesh = CircleImage::BuildMesh(100.f, 50.f, engine::Color::White(), {0.f, 0.f, 1.f, 1.f});
    ASSERT_EQ(mesh.verts.size(), 31u);
    ASSERT_EQ(mesh.indices.size(), 90u);
    EXPECT_EQ((std::vector<int>(mesh.indices.begin(), mesh.indices.begin() + 3)),
              (std::vector<int>{0, 1, 30}));
    // The last triangle returns to point 0; going on to the next index would use the centre twice
    // and leave a gap.
    EXPECT_EQ((std::vector<int>(mesh.indices.end() - 3, mesh.indices.end())), (std::vector<int>{29, 0, 30}));
    EXPECT_NEAR(mesh.verts[0].position.x, pts[0].x * 100.f, 1e-4);
    EXPECT_NEAR(mesh.verts[0].position.y, pts[0].y * 50.f, 1e-4);
    EXPECT_EQ(mesh.verts[30].uv0, glm::vec2(0.5f, 0.5f));  // centre: middle of the sprite
}

TEST_F(Circle, WithoutASpriteEveryTextureCoordinateIsZero) {
    // Texture coordinates are placed within the given rectangle, so an empty one at the origin
    // puts them all at zero.
    auto mesh = CircleImage::BuildMesh(10.f, 10.f, engine::Color::White(), {0.f, 0.f, 0.f, 0.f});
    for (const auto& v : mesh.verts) EXPECT_EQ(v.uv0, glm::vec2(0.f, 0.f));
}

}  // namespace
}  // namespace poke
