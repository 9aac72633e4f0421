/*
 * Checks the geometry under the UI: how anchors, pivot and offsets place a rect, how points map
 * between nested rects, how the scaler and a turned screen size the root canvases, and how cameras
 * map points to and from the screen. Values flow downwards, from screen size to scale factor to
 * root rect to child rects, so a test changes something near the top and reads the result lower
 * down. A changed canvas or scaler setting is followed by UpdateRootTransform before the root rect
 * is read, whereas UIScreen::TurnTo lays the root canvases out itself.
 */
#include <algorithm>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/ui/Camera.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIScreen.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine {
namespace {

using engine::Rect;
using engine::RectTransform;
using test::UiTest;

// Compares per component, so eps bounds the error on one axis and not the length of the
// difference.
void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Five inputs followed by two expected results. The rect is measured from the child's own pivot;
// localPosition is where that pivot lands, measured from the parent's pivot.
struct LayoutCase {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect rect;
    glm::vec2 localPosition;
};

// Size is the anchor span plus sizeDelta: the stretched case gives 400 - 20 by 200 - 40, or
// 380x160. Position is the anchor point plus anchoredPosition: the corner case gives (-200, -100)
// + (5, 5) = (-195, -95). In the top edge case the anchors meet at y 100, so the pivot sits at 100
// - 10 = 90, and with pivot y at 1 the rect hangs below it, from -30 to 0.
TEST_F(UiTest, AnchorsPivotAndOffsetsPlaceARectInItsParent) {
    // Parent: 400x200 centred at its own origin (lower-left at -200, -100).
    const std::vector<LayoutCase> cases = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, 20}, {100, 50}, {-50, -25, 100, 50}, {10, 20}},
        {"lower-left corner, pivot at its corner",
         {0, 0},
         {0, 0},
         {0, 0},
         {5, 5},
         {100, 50},
         {0, 0, 100, 50},
         {-195, -95}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {-20, -40},
         {-190, -80, 380, 160},
         {0, 0}},
        {"stretched across, top edge",
         {0, 1},
         {1, 1},
         {.5f, 1},
         {0, -10},
         {0, 30},
         {-200, -30, 400, 30},
         {0, 90}},
    };
    auto* parentGo = world.CreateObject("parent");
    auto* parent = parentGo->AddComponent<RectTransform>();
    parent->sizeDelta = {400, 200};
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        auto* go = world.CreateObject(tc.name, parentGo);
        auto* rt = go->AddComponent<RectTransform>();
        rt->anchorMin = tc.anchorMin;
        rt->anchorMax = tc.anchorMax;
        rt->pivot = tc.pivot;
        rt->anchoredPosition = tc.anchoredPosition;
        rt->sizeDelta = tc.sizeDelta;
        EXPECT_EQ(rt->rect(), tc.rect);
        ExpectNear(rt->localPosition(), glm::vec3(tc.localPosition, 0));
        // Setting the local position back is a no-op on the anchored position.
        rt->SetLocalPosition(rt->localPosition());
        EXPECT_EQ(rt->anchoredPosition, tc.anchoredPosition);
    }
}

// A component that does not place its object.
struct Tag : engine::Component {};
// One that adds nothing to a RectTransform but its own class.
struct OwnRect : RectTransform {};

// The rectangle a stretched child lays out in follows its parent's
// RectTransform as components come and go and as the child moves, and Of
// answers what GetComponent would.
TEST_F(UiTest, ParentRectFollowsComponentsAndReparenting) {
    // Runs one frame. Both Destroy calls below are followed by it before the outcome is read,
    // because the destroyed component stands until it is freed.
    const auto step = [] { engine::Engine::Instance().Step(0.01); };
    auto* parentGo = world.CreateObject("parent");
    // Added ahead of the RectTransform, so the lookup has to pass over a component that is not
    // one.
    parentGo->AddComponent<Tag>();
    auto* parent = parentGo->AddComponent<RectTransform>();
    parent->sizeDelta = {400, 200};
    auto* other = world.CreateObject("other")->AddComponent<OwnRect>();
    other->sizeDelta = {60, 40};
    auto* childGo = world.CreateObject("child", parentGo);
    auto* child = childGo->AddComponent<RectTransform>();
    // Stretched over the whole parent with sizeDelta -20, so the child's size is the parent's
    // minus 20 on both axes. This makes the size reveal which parent rect was used: 380x180 means
    // the 400x200 one.
    child->anchorMin = {0, 0};
    child->anchorMax = {1, 1};
    child->sizeDelta = {-20, -20};
    const auto expectOf = [](const engine::GameObject* go) {
        EXPECT_EQ(RectTransform::Of(go), go->GetComponent<RectTransform>()) << go->name();
    };

    EXPECT_EQ(child->parentRect(), parent);
    EXPECT_EQ(child->rect().size(), glm::vec2(380, 180));

    ASSERT_TRUE(childGo->SetParent(other->gameObject()));
    EXPECT_EQ(child->parentRect(), other) << "a derived RectTransform places its object too";
    EXPECT_EQ(child->rect().size(), glm::vec2(40, 20));
    ASSERT_TRUE(childGo->SetParent(parentGo));

    // A second RectTransform stands behind the first until the first is freed.
    auto* second = parentGo->AddComponent<RectTransform>();
    second->sizeDelta = {100, 100};
    // With two candidates on one object, Of and GetComponent must still agree on which one counts.
    expectOf(parentGo);
    world.Destroy(parent);
    step();
    EXPECT_EQ(child->parentRect(), second);
    EXPECT_EQ(child->rect().size(), glm::vec2(80, 80));
    world.Destroy(second);
    step();
    expectOf(parentGo);
    // The parent object is still there but has no RectTransform left, so there is no parent rect
    // and the size falls to 0 - 20 on both axes. Negative sizes are not clamped.
    EXPECT_EQ(child->parentRect(), nullptr);
    EXPECT_EQ(child->rect().size(), glm::vec2(-20, -20)) << "laid out against a zero-size parent";

    // A RectTransform added later is picked up without touching the child: 200 - 20 by 120 - 20.
    auto* again = parentGo->AddComponent<RectTransform>();
    again->sizeDelta = {200, 120};
    expectOf(parentGo);
    EXPECT_EQ(child->rect().size(), glm::vec2(180, 100));
    expectOf(childGo);
    EXPECT_EQ(RectTransform::Of(nullptr), nullptr);
}

TEST_F(UiTest, SetSizeWithCurrentAnchorsKeepsTheAnchors) {
    auto* parentGo = world.CreateObject("parent");
    parentGo->AddComponent<RectTransform>()->sizeDelta = {400, 200};
    auto* rt = world.CreateObject("child", parentGo)->AddComponent<RectTransform>();
    rt->anchorMin = {0.25f, 0};
    rt->anchorMax = {0.75f, 1};
    // The anchors span half of the parent's 400, which is 200, so a width of 150 needs a sizeDelta
    // of 150 - 200 = -50. Vertically they span the full 200, and 20 - 200 = -180.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 150);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 20);
    EXPECT_EQ(rt->rect().size(), glm::vec2(150, 20));
    EXPECT_EQ(rt->sizeDelta, glm::vec2(-50, -180));
    EXPECT_EQ(rt->anchorMin, glm::vec2(0.25f, 0));
}

// In an overlay canvas world units are screen pixels and the canvas centre is (640, 360), so
// expected positions can be worked out in pixels.
TEST_F(UiTest, PointsMapBetweenNestedScaledAndRotatedRects) {
    auto* canvas = MakeCanvas("Canvas");
    auto* a = MakeWidget("a", canvas->gameObject(), {100, 50}, {200, 200});
    auto* art = RectTransform::Of(a);
    art->localScale = {2, 2, 1};
    art->localRotation = glm::angleAxis(glm::radians(90.f), glm::vec3(0, 0, 1));
    auto* b = MakeWidget("b", a, {10, 0}, {20, 20});
    auto* brt = RectTransform::Of(b);

    // b's pivot: 10 units along a's x, which is the screen's y, doubled.
    ExpectNear(brt->position(), {640 + 100, 360 + 50 + 20, 0});
    ExpectNear(art->InverseTransformPoint(brt->position()), {10, 0, 0});
    auto corners = brt->GetWorldCorners();
    // The corner is (-10, -10) in b. Doubled it is (-20, -20), and a quarter turn takes (x, y) to
    // (-y, x), giving (20, -20) from b's pivot at (740, 430).
    ExpectNear(corners[0], {740 + 20, 430 - 20, 0});  // lower-left of b turned a quarter: right and down
    for (auto& c : corners) ExpectNear(brt->TransformPoint(brt->InverseTransformPoint(c)), c);

    // SetPosition takes a world position, so it has to undo a's scale and turn. The 20x20 rect
    // then covers 20 pixels to either side of (640, 360): x 645 is inside, x 665 is out.
    brt->SetPosition({640, 360, 0});
    ExpectNear(brt->position(), {640, 360, 0});
    EXPECT_TRUE(engine::RectTransformUtility::RectangleContainsScreenPoint(*brt, {645, 355}, nullptr));
    EXPECT_FALSE(engine::RectTransformUtility::RectangleContainsScreenPoint(*brt, {665, 355}, nullptr));
}

TEST_F(UiTest, TheScalerFitsTheReferenceResolutionToTheScreen) {
    // Set before MakeCanvas, which runs the first layout with the size in force at that moment.
    engine::UIScreen::SetSize(1920, 1080);
    auto* canvas = MakeCanvas("Canvas");
    auto* rt = RectTransform::Of(canvas->gameObject());
    // 1920 / 1280 and 1080 / 720 both give 1.5, so how width and height are weighted does not
    // matter yet. The root rect is the screen divided by that scale.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.5f);
    EXPECT_EQ(rt->rect().size(), glm::vec2(1280, 720));
    auto* corner = MakeWidget("corner", canvas->gameObject(), {0, 0}, {100, 100});
    auto* crt = RectTransform::Of(corner);
    // Anchors and pivot at the top right pin that corner to the screen's corner; 100 units become
    // 150 pixels at scale 1.5.
    crt->anchorMin = crt->anchorMax = {1, 1};
    crt->pivot = {1, 1};
    ExpectNear(crt->GetWorldCorners()[2], {1920, 1080, 0});
    ExpectNear(crt->GetWorldCorners()[0], {1920 - 150, 1080 - 150, 0});

    // A wider screen matched on height keeps the height.
    engine::UIScreen::SetSize(2400, 1080);
    // At 1 the height alone decides: 1080 / 720 = 1.5, and the width becomes 2400 / 1.5 = 1600
    // units.
    canvas->gameObject()->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight = 1.f;
    canvas->UpdateRootTransform();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.5f);
    EXPECT_EQ(rt->rect().size(), glm::vec2(1600, 720));

    // Expanding keeps the whole reference layout on screen: the tighter side
    // sets the scale, whatever the match says.
    auto* scaler = canvas->gameObject()->GetComponent<engine::CanvasScaler>();
    // The match value is still 1 from above, so the cases where the width is the tighter side
    // would fail if it were still applied.
    scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
    struct Case {
        int w, h;
        float scale;
        glm::vec2 size;
    };
    // The scale is the smaller of w / 1280 and h / 720. For 1024x768 that is 0.8 against 1.067, so
    // 0.8 wins and the height grows to 768 / 0.8 = 960 units.
    for (const Case& c : {Case{1280, 720, 1.f, {1280, 720}}, Case{2340, 1080, 1.5f, {1560, 720}},
                          Case{1024, 768, 0.8f, {1280, 960}}, Case{720, 1280, 0.5625f, {1280, 2275.5557f}}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        engine::UIScreen::SetSize(c.w, c.h);
        canvas->UpdateRootTransform();
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale);
        EXPECT_NEAR(rt->rect().size().x, c.size.x, 0.01f);
        EXPECT_NEAR(rt->rect().size().y, c.size.y, 0.01f);
    }
}

// The phone turning: the surface takes the other shape and every root
// canvas is laid out for it before anything is drawn or hit, nested and
// inactive canvases included; a turn to the shape it has changes nothing.
TEST_F(UiTest, ATurnSwapsTheSurfaceAndLaysTheRootCanvasesOutAtOnce) {
    struct Case {
        int w, h;
    };
    for (const Case& c : {Case{1280, 720}, Case{2340, 1080}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        engine::Engine::ResetForTests();
        engine::UIScreen::SetSize(c.w, c.h);
        // A portrait layout under a plain holder, and one switched off.
        auto* holder = world.CreateObject("holder");
        auto* canvas = MakeCanvas("wallet");
        // The holder has no canvas, so a canvas below it still counts as a root and has to be laid
        // out on a turn.
        canvas->gameObject()->SetParent(holder);
        auto* scaler = canvas->gameObject()->GetComponent<engine::CanvasScaler>();
        scaler->referenceResolution = {720.f, 1280.f};
        scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
        canvas->UpdateRootTransform();
        auto* hidden = MakeCanvas("hidden");
        hidden->gameObject()->SetActive(false);
        auto* rt = RectTransform::Of(canvas->gameObject());
        auto* hiddenRt = RectTransform::Of(hidden->gameObject());

        engine::UIScreen::TurnTo(false);  // the shape it has
        EXPECT_EQ(engine::UIScreen::size(), glm::vec2(c.w, c.h));

        // No UpdateRootTransform follows on purpose of the check: the expectations hold only if
        // TurnTo has done the layout before it returns.
        engine::UIScreen::TurnTo(true);
        EXPECT_EQ(engine::UIScreen::size(), glm::vec2(c.h, c.w));
        // The Expand rule for the turned surface. 2340x1080 turns to 1080x2340, min(1080 / 720,
        // 2340 / 1280) is 1.5, and the root rect becomes 720x1560.
        const float portrait = std::min(c.h / 720.f, c.w / 1280.f);
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), portrait);
        EXPECT_NEAR(rt->rect().width, c.h / portrait, 0.01f);
        EXPECT_NEAR(rt->rect().height, c.w / portrait, 0.01f);
        EXPECT_EQ(rt->anchoredPosition, glm::vec2(c.h, c.w) * 0.5f);
        // The inactive canvas has its own scaler settings, so its size is checked against its own
        // scale factor.
        EXPECT_EQ(hiddenRt->rect().size(), glm::vec2(c.h, c.w) / hidden->scaleFactor());

        engine::UIScreen::TurnTo(false);
        EXPECT_EQ(engine::UIScreen::size(), glm::vec2(c.w, c.h));
        // Back in landscape the portrait reference fits by height: 1280x720 gives a scale of 720 /
        // 1280 = 0.5625 and a width of about 2275.6 units.
        EXPECT_NEAR(rt->rect().width, c.w / canvas->scaleFactor(), 0.01f);
        EXPECT_NEAR(rt->rect().height, c.h / canvas->scaleFactor(), 0.01f);
    }
    // A square has neither shape.
    engine::UIScreen::SetSize(800, 800);
    engine::UIScreen::TurnTo(true);
    EXPECT_EQ(engine::UIScreen::size(), glm::vec2(800, 800));
}

// What draws at a set size (a screenshot) takes the surface's shape.
TEST_F(UiTest, ASetSizeTakesTheSurfacesShape) {
    struct Case {
        int screenW, screenH, w, h, wantW, wantH;
    };
    // The sides are swapped when one size is wide and the other tall: 1280x720 on a 720x1280
    // screen becomes 720x1280. If the screen or the requested size is square, the request comes
    // back unchanged.
    for (const Case& c : {Case{1280, 720, 1280, 720, 1280, 720}, Case{720, 1280, 1280, 720, 720, 1280},
                          Case{1080, 2340, 2340, 1080, 1080, 2340}, Case{720, 1280, 720, 1280, 720, 1280},
                          Case{1280, 720, 720, 1280, 1280, 720}, Case{800, 800, 1280, 720, 1280, 720},
                          Case{720, 1280, 900, 900, 900, 900}}) {
        SCOPED_TRACE(std::to_string(c.screenW) + "x" + std::to_string(c.screenH) + " " + std::to_string(c.w) + "x" +
                     std::to_string(c.h));
        engine::UIScreen::SetSize(c.screenW, c.screenH);
        EXPECT_EQ(engine::UIScreen::InShape(c.w, c.h), glm::ivec2(c.wantW, c.wantH));
    }
}

TEST_F(UiTest, CamerasMapWorldScreenAndViewportBothWays) {
    for (bool ortho : {false, true}) {
        SCOPED_TRACE(ortho ? "orthographic" : "perspective");
        auto* cam = world.CreateObject("cam")->AddComponent<engine::Camera>();
        cam->orthographic = ortho;
        cam->SetPosition({1, 2, -10});
        cam->SetRotation(glm::angleAxis(glm::radians(30.f), glm::vec3(0, 1, 0)));
        // A point 20 units straight ahead must land in the middle of the view with its depth as z.
        // The name hides the fixture's world for the rest of the loop body, so the camera has to
        // be created above it.
        glm::vec3 world = cam->position() + cam->forward() * 20.f;
        ExpectNear(cam->WorldToViewportPoint(world).value(), {0.5f, 0.5f, 20.f});
        ExpectNear(cam->WorldToScreenPoint(world).value(), {640, 360, 20.f});
        for (glm::vec3 screen : {glm::vec3(0, 0, 5), glm::vec3(1280, 720, 50), glm::vec3(100, 600, 12)})
            ExpectNear(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(screen).value()).value(), screen, 1e-2f);
        // The ray is followed for 30 units, and off the centre of a perspective view that is not a
        // depth of 30. Multiplying by (1, 1, 0) drops the depth and compares the pixel alone.
        engine::Ray ray = cam->ScreenPointToRay({100, 600}).value();
        ExpectNear(cam->WorldToScreenPoint(ray.GetPoint(30.f)).value() * glm::vec3(1, 1, 0), {100, 600, 0}, 1e-2f);
    }
    // Perspective: at distance d the view is 2 d tan(30°) high.
    auto* cam = world.CreateObject("p")->AddComponent<engine::Camera>();
    cam->SetPosition({0, 0, 0});
    // About 11.55 units high at distance 10, so the top edge is at 5.77 and the right edge at 5.77
    // * 1280 / 720, about 10.26.
    float h = 2.f * 10.f * std::tan(glm::radians(30.f));
    ExpectNear(cam->ViewportToWorldPoint({0.5f, 1.f, 10.f}).value(), {0, h / 2, 10});
    ExpectNear(cam->ViewportToWorldPoint({1.f, 0.5f, 10.f}).value(), {h / 2 * 1280.f / 720.f, 0, 10});
}

TEST_F(UiTest, ACameraCanvasFillsTheViewAtItsPlaneDistance) {
    auto* cam = world.CreateObject("UICamera")->AddComponent<engine::Camera>();
    cam->fieldOfView = 40.f;
    cam->SetPosition({0, 0, -100});
    auto* canvas = MakeCanvas("Canvas");
    canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = engine::Handle<engine::Camera>(cam);
    // The plane lies 30 units in front of the camera, and the canvas is scaled so that its corners
    // meet the corners of the view there.
    canvas->planeDistance = 30.f;
    canvas->UpdateRootTransform();
    auto corners = RectTransform::Of(canvas->gameObject())->GetWorldCorners();
    ExpectNear(cam->WorldToScreenPoint(corners[0]).value(), {0, 0, 30}, 1e-2f);
    ExpectNear(cam->WorldToScreenPoint(corners[2]).value(), {1280, 720, 30}, 1e-2f);
    auto* w = MakeWidget("w", canvas->gameObject(), {100, 0}, {50, 50});
    auto local = engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*RectTransform::Of(w),
                                                                                  {740, 360}, cam);
    ASSERT_TRUE(local.has_value());
    EXPECT_NEAR(local->x, 0.f, 1e-2f);
    EXPECT_NEAR(local->y, 0.f, 1e-2f);
    // The widget's 50 units appear as 50 pixels around (740, 360), so an offset of 24 is inside
    // its edge and the 26 used below is outside.
    events->InjectPointerMove({740 + 24, 360 - 24});
    EXPECT_EQ(events->pointer().pointerEnter.Get(), w) << "hit through the perspective camera";
    // The distance runs along the slanted ray, not along the view axis. From the screen centre the
    // pointer is (124, 24) pixels off, the focal length is 360 / tan(20°), about 989 pixels, and
    // 30 / cos of the resulting angle is about 30.24.
    EXPECT_NEAR(events->pointer().pointerCurrentRaycast.distance,
                30.f / std::cos(std::atan(std::hypot(124.f, 24.f) / (360.f / std::tan(glm::radians(20.f))))),
                1e-2f);
    events->InjectPointerMove({740 + 26, 360});
    EXPECT_EQ(events->pointer().pointerEnter.Get(), nullptr);

    // A camera canvas without its camera behaves as an overlay.
    canvas->worldCamera.Reset();
    EXPECT_EQ(canvas->EffectiveRenderMode(), engine::RenderMode::ScreenSpaceOverlay);
    events->InjectPointerMove({740, 360});
    EXPECT_EQ(events->pointer().pointerEnter.Get(), w);
}

}  // namespace
}  // namespace engine
