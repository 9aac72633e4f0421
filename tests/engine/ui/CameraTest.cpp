/*
 * Checks the mappings between screen, viewport and world points, and the canvases and pointer
 * positions that build on them. Most tests hang the camera under a moved and turned rig, so that
 * code which ignores a parent's pose gives wrong numbers. Points are mapped one way and compared
 * with the inverse mapping or with the rig's own transform. Mappings return a result that can
 * fail, so it is tested before its value is read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <glm/gtc/quaternion.hpp>

#include "engine/ui/Camera.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIScreen.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine {
namespace {

using test::UiTest;

// Compares each axis on its own, so a failure names the axis. Callers choose the tolerance by
// unit: about 2e-2 for pixels, 1e-4 or tighter for world units and directions.
void ExpectNear(glm::vec3 a, glm::vec3 b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// A rig "UGUI" moved and turned in the world, carrying the UI camera a
// little off its own origin, as the table stages move the rig.
struct Rig {
    GameObject* root;
    Camera* camera;
};

// Builds the rig with a turn about a slanted axis, so that the camera's forward is not along a
// world axis. The pointers returned are not owned by the caller: the objects belong to the world,
// and destroying the root ends the use of both.
Rig MakeRig(World& world) {
    auto* ugui = world.CreateObject("UGUI");
    auto* rigRt = ugui->AddComponent<RectTransform>();
    rigRt->SetLocalPosition({3.f, 12.f, -40.f});
    // angleAxis expects an axis of unit length, and (1, 2, 0) is not one, hence the normalize.
    rigRt->localRotation = glm::angleAxis(glm::radians(25.f), glm::normalize(glm::vec3(1.f, 2.f, 0.f)));
    auto* camera = world.CreateObject("UICamera", ugui)->AddComponent<Camera>();
    camera->fieldOfView = 30.f;
    camera->transform()->SetLocalPosition({0.f, 1.f, 0.f});
    return {ugui, camera};
}

TEST_F(UiTest, ACameraTakesItsObjectsWorldPoseAndMovesWithItsRig) {
    Rig rig = MakeRig(world);
    auto* rigRt = RectTransform::Of(rig.root);
    ASSERT_NE(rig.camera->transform(), nullptr) << "a camera gets a transform when it wakes";
    ExpectNear(rig.camera->position(), rigRt->TransformPoint({0.f, 1.f, 0.f}), 1e-4f);
    const glm::vec3 before = rig.camera->position();
    // The rig has no parent, so its local move from z = -40 to z = -30 is a world move of 10, and
    // the camera must follow by exactly that.
    rigRt->SetLocalPosition({3.f, 12.f, -30.f});
    ExpectNear(rig.camera->position() - before, {0.f, 0.f, 10.f}, 1e-4f);
    // A local move is in the rig's space: up the rig's turned y.
    rig.camera->transform()->SetLocalPosition({0.f, 2.f, 0.f});
    ExpectNear(rig.camera->position() - rigRt->position(), rigRt->rotation() * glm::vec3(0.f, 2.f, 0.f), 1e-4f);
    ExpectNear(rig.camera->forward(), rigRt->rotation() * glm::vec3(0.f, 0.f, 1.f), 1e-5f);
}

TEST_F(UiTest, ScreenPointsRoundTripThroughTheWorldAtADepthOnEveryScreenSize) {
    for (glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(2340, 1080)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        // Pixel results depend on the screen size, so it is set before any mapping is made.
        UIScreen::SetSize(size.x, size.y);
        Rig rig = MakeRig(world);
        const Camera& cam = *rig.camera;
        // Two opposite corners and an inner point, each at a different depth: a perspective error
        // that cancels out at one depth shows at another.
        for (glm::vec3 screen : {glm::vec3(0.f, 0.f, 7.f), glm::vec3(float(size.x), float(size.y), 55.f),
                                 glm::vec3(size.x * 0.3f, size.y * 0.8f, 20.f)}) {
            // This local hides the fixture's world up to the end of the inner loop; the Destroy
            // call further down uses the fixture's again.
            auto world = cam.ScreenToWorldPoint(screen);
            ASSERT_TRUE(world) << world.error().message;
            // The depth is the distance along the camera's forward axis.
            EXPECT_NEAR(glm::dot(*world - cam.position(), cam.forward()), screen.z, 1e-3f);
            auto back = cam.WorldToScreenPoint(*world);
            ASSERT_TRUE(back);
            ExpectNear(*back, screen, 2e-2f);
            auto viewport = cam.WorldToViewportPoint(*world);
            ASSERT_TRUE(viewport);
            // Viewport x and y run from 0 to 1 across the screen, while z stays the depth in world
            // units: on a 1280 wide screen x = 384 becomes 0.3.
            ExpectNear(*viewport, {screen.x / size.x, screen.y / size.y, screen.z}, 1e-4f);
            // The camera matrix puts the point at that depth in front.
            const glm::vec3 inCamera = glm::vec3(cam.worldToCameraMatrix() * glm::vec4(*world, 1.f));
            // In this camera space positive z lies in front, the opposite of the usual OpenGL view
            // space, so the sign matters here.
            EXPECT_NEAR(inCamera.z, screen.z, 1e-3f);
        }
        // The ray through a screen point passes through its world points.
        auto ray = cam.ScreenPointToRay({size.x * 0.25f, size.y * 0.6f});
        ASSERT_TRUE(ray);
        auto onRay = cam.WorldToScreenPoint(ray->GetPoint(30.f));
        ASSERT_TRUE(onRay);
        // The 30 is measured along a slanted ray and not along the forward axis, so the depth of
        // the point is not 30. Multiplying by (1, 1, 0) drops it from the comparison.
        ExpectNear(*onRay * glm::vec3(1, 1, 0), {size.x * 0.25f, size.y * 0.6f, 0.f}, 2e-2f);
        world.Destroy(rig.root);
    }
}

TEST_F(UiTest, MappingsFailRatherThanGiveNonFinitePoints) {
    auto* cam = world.CreateObject("cam")->AddComponent<Camera>();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        bool orthographic;
        float fieldOfView;
        float orthographicSize;
        glm::vec3 world;
    };
    // Each case spoils one input and keeps the others usable. At 180 degrees the half angle is 90,
    // where the tangent has no finite value; a depth or an orthographic size of 0 would become a
    // divisor.
    const Case cases[] = {
        {"no field of view", false, 0.f, 5.f, {0, 0, 10}},
        {"a field of view of 180", false, 180.f, 5.f, {0, 0, 10}},
        {"a field of view that is not a number", false, nan, 5.f, {0, 0, 10}},
        {"a point at the camera's own depth", false, 60.f, 5.f, {1, 1, 0}},
        {"an orthographic size of 0", true, 60.f, 0.f, {0, 0, 10}},
        {"a world point that is not finite", false, 60.f, 5.f, {inf, 0, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The camera is shared by all cases, so every setting is written each time; otherwise the
        // NaN field of view would carry over into the cases after it.
        cam->orthographic = c.orthographic;
        cam->fieldOfView = c.fieldOfView;
        cam->orthographicSize = c.orthographicSize;
        auto screen = cam->WorldToScreenPoint(c.world);
        EXPECT_FALSE(screen);
        EXPECT_FALSE(screen.error().message.empty());
    }
    cam->orthographic = false;
    cam->fieldOfView = 0.f;
    EXPECT_FALSE(cam->ScreenToWorldPoint({10, 10, 5}));
    EXPECT_FALSE(cam->ScreenPointToRay({10, 10}));
    // With a valid field of view again, the NaN in the screen point is the only reason left to
    // fail.
    cam->fieldOfView = 60.f;
    EXPECT_FALSE(cam->ScreenToWorldPoint({nan, 10, 5}));
    // A canvas on a camera that sees nothing stays where it was.
    auto* canvas = MakeCanvas("canvas");
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = Handle<Camera>(cam);
    cam->fieldOfView = 0.f;
    canvas->UpdateRootTransform();
    const glm::vec3 p = RectTransform::Of(canvas->gameObject())->position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
}

TEST_F(UiTest, ACanvasUnderTheRigFillsItsCamerasViewAtThePlaneDistance) {
    UIScreen::SetSize(2340, 1080);
    Rig rig = MakeRig(world);
    // The extra object between rig and canvas shows that the canvas finds its place from the
    // camera and not from being the rig's direct child.
    auto* root = world.CreateObject("Root", rig.root);
    root->AddComponent<RectTransform>();
    auto* go = world.CreateObject("view", root);
    go->AddComponent<RectTransform>();
    auto* canvas = go->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = Handle<Camera>(rig.camera);
    canvas->planeDistance = 12.5f;
    canvas->UpdateRootTransform();
    auto corners = RectTransform::Of(go)->GetWorldCorners();
    // Corner 0 is the lower left and corner 2 the upper right. Projected back they must land on
    // (0, 0) and (2340, 1080), with the plane distance of 12.5 as their depth.
    auto lowerLeft = rig.camera->WorldToScreenPoint(corners[0]);
    auto upperRight = rig.camera->WorldToScreenPoint(corners[2]);
    ASSERT_TRUE(lowerLeft && upperRight);
    ExpectNear(*lowerLeft, {0.f, 0.f, 12.5f}, 2e-2f);
    ExpectNear(*upperRight, {2340.f, 1080.f, 12.5f}, 2e-2f);
}

TEST_F(UiTest, APointerLandsOnALocalPointThroughItsPressCamera) {
    Rig rig = MakeRig(world);
    auto* go = world.CreateObject("view", rig.root);
    go->AddComponent<RectTransform>();
    auto* canvas = go->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = Handle<Camera>(rig.camera);
    canvas->planeDistance = 20.f;
    canvas->UpdateRootTransform();
    auto* widget = world.CreateObject("widget", go);
    auto* rt = widget->AddComponent<RectTransform>();
    rt->anchoredPosition = {100.f, -50.f};
    rt->sizeDelta = {200.f, 100.f};

    // A press 30 pixels right of and 10 above the widget's centre.
    auto centre = rig.camera->WorldToScreenPoint(rt->position());
    ASSERT_TRUE(centre);
    PointerEventData data;
    data.position = glm::vec2(centre->x + 30.f, centre->y + 10.f);
    data.pressEventCamera = Handle<Camera>(rig.camera);
    auto local = RectTransformUtility::PointerToLocalPoint(*rt, data);
    ASSERT_TRUE(local);
    // The result is relative to the widget itself: 30 and 10, not 130 and -40 as it would be with
    // the anchored position added. It also shows that one canvas unit covers one pixel here.
    EXPECT_NEAR(local->x, 30.f, 1e-2f);
    EXPECT_NEAR(local->y, 10.f, 1e-2f);
    // Without a press camera the canvas's camera sees it the same way.
    data.pressEventCamera = {};
    auto again = RectTransformUtility::PointerToLocalPoint(*rt, data);
    ASSERT_TRUE(again);
    EXPECT_NEAR(again->x, 30.f, 1e-2f);
}

}  // namespace
}  // namespace engine
