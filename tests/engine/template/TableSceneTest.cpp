// What the table scene declares in its templates: named box colliders the
// knock raycast hits through the UI camera, and animators switched on and off.
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/scene/Animator.h"
#include "engine/scene/Euler.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Physics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIScreen.h"
#include "tests/engine/template/TemplateTestSupport.h"

namespace engine {
namespace {

using test::TemplateTest;

// A table top some 14 units in front of a camera rig that looks down on it at
// 40 degrees, and a chair box beside it.
const char* kTable = R"({
  "name": "sceen",
  "children": [
    {"name": "UGUI", "rect": {"anchoredPosition": [0, 8], "localZ": -10, "localRotation": [40, 0, 0]},
     "children": [{"name": "UICamera", "components": [{"type": "Camera", "fieldOfView": 30}]}]},
    {"name": "TableTop", "rect": {"localZ": 0},
     "components": [{"type": "BoxCollider", "center": [0, -0.5, 0], "size": [8, 1, 8]}]},
    {"name": "chair", "rect": {"anchoredPosition": [20, 0]},
     "components": [{"type": "BoxCollider", "size": [2, 2, 2]}]},
    {"name": "head", "components": [{"type": "Animator", "controller": "head_settle", "state": "settle",
                                      "speed": 2}]}
  ]
})";

struct TableScene : TemplateTest {
    GameObject* root = nullptr;
    Camera* camera = nullptr;
    void Build() {
        root = Template::Instantiate(nlohmann::json::parse(kTable), nullptr);
        ASSERT_NE(root, nullptr);
        camera = root->Find("UGUI/UICamera")->GetComponent<Camera>();
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(camera->fieldOfView, 30.f);
    }
    // Where a world point shows on screen.
    glm::vec2 OnScreen(glm::vec3 world) const {
        auto s = camera->WorldToScreenPoint(world);
        EXPECT_TRUE(s);
        return s ? glm::vec2(s->x, s->y) : glm::vec2(-1.f);
    }
};

TEST_F(TableScene, TheKnockRayFromTheUiCameraFindsTheNamedColliderUnderThePress) {
    Build();
    const glm::vec3 tableTop{1.f, 0.f, 2.f};  // a point on the top face
    struct Case {
        const char* name;
        glm::vec2 screen;
        float maxDistance;
        const char* hit;  // nullptr: nothing
    };
    const Case cases[] = {
        {"a press on the table", OnScreen(tableTop), 20.f, "TableTop"},
        {"a press on the chair", OnScreen({20.f, 0.f, 0.f}), 40.f, "chair"},
        {"a press above the table", {640.f, 715.f}, 20.f, nullptr},
        {"the table beyond the ray's reach", OnScreen(tableTop), 5.f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto hit = Physics::RaycastFromScreen(*camera, c.screen, c.maxDistance);
        if (!c.hit) {
            EXPECT_FALSE(hit) << (hit ? hit->collider->gameObject()->name() : "");
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->gameObject()->name(), c.hit);
    }
    auto onTop = Physics::RaycastFromScreen(*camera, OnScreen(tableTop), 20.f);
    ASSERT_TRUE(onTop);
    EXPECT_NEAR(glm::length(onTop->point - tableTop), 0.f, 1e-3f);
    // Moving the rig moves the ray with it: the same press now misses.
    const glm::vec2 press = OnScreen(tableTop);
    RectTransform::Of(root->Find("UGUI"))->SetLocalPosition({0.f, 8.f, -10.f});
    ASSERT_TRUE(Physics::RaycastFromScreen(*camera, press, 20.f));
    RectTransform::Of(root->Find("UGUI"))->SetLocalPosition({0.f, 30.f, -10.f});
    EXPECT_FALSE(Physics::RaycastFromScreen(*camera, press, 20.f));
    // A camera that sees nothing casts nothing.
    camera->fieldOfView = 0.f;
    EXPECT_FALSE(Physics::RaycastFromScreen(*camera, {640.f, 360.f}, 100.f));
}

TEST_F(TableScene, AnAnimatorPlaysOnlyWhileItIsSwitchedOn) {
    Build();
    auto* animator = root->Find("head")->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->controller, "head_settle");
    EXPECT_EQ(animator->state(), "settle");
    auto& engine = Engine::Instance();
    engine.Step(0.1);  // Start
    engine.Step(0.1);
    EXPECT_NEAR(animator->stateTime(), 0.4, 1e-9) << "two frames at speed 2";
    animator->SetEnabled(false);
    engine.Step(0.1);
    engine.Step(0.1);
    EXPECT_NEAR(animator->stateTime(), 0.4, 1e-9) << "switched off it holds";
    animator->SetEnabled(true);
    engine.Step(0.1);
    EXPECT_NEAR(animator->stateTime(), 0.6, 1e-9) << "and goes on from there";
    animator->Play("idle");
    EXPECT_EQ(animator->stateTime(), 0.0);
}

}  // namespace
}  // namespace engine
