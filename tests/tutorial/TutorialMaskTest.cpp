/*
 * Runs the overlay's spotlight controller on a real template view and reads the result back from
 * the spotlight material, so the tests check what the shader is given. Each test places a target,
 * starts the controller with InitData and advances time with Run or Frame. It then compares the
 * material's centre and radius with the target's position and half its diagonal. SetUp must have
 * found the mask node and its material before a test can place a target.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "client/tutorial/noviceGuide_view.h"
#include "client/tutorial/tutorialMaskController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "tests/tutorial/TutorialViewsScene.h"

namespace poke {
namespace {

// The spotlight as the overlay's template carries it, started on a target
// placed on the overlay's own canvas (canvas units are the target's).
struct TutorialMask : test::TutorialViewsScene {
    noviceGuide_view* view = nullptr;
    tutorialMaskController* mask = nullptr;
    std::shared_ptr<engine::Material> material;

    void SetUp() override {
        TutorialViewsScene::SetUp();
        view = Open<noviceGuide_view>(noviceGuide_view::kViewName);
        ASSERT_NE(view, nullptr);
        engine::GameObject* node = view->gameObject()->Find("guideMask_img");
        ASSERT_NE(node, nullptr);
        node->SetActive(true);
        mask = node->GetComponent<tutorialMaskController>();
        ASSERT_NE(mask, nullptr);
        material = node->GetComponent<engine::Image>()->material();
        ASSERT_EQ(material->shaderName(), engine::Material::kSpotlightShader);
    }
    engine::RectTransform* Target(float x, float y, float w, float h) {
        // The target shares the finger's parent, so its anchoredPosition can be compared directly
        // with the centre read from the material.
        auto* go = world.CreateObject("target", view->finger_tr->gameObject()->parent());
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->anchoredPosition = {x, y};
        rt->sizeDelta = {w, h};
        return rt;
    }
    // A missing property reads as -1, which is no possible radius, so the near checks fail instead
    // of matching a default.
    float Radius() const { return material->GetFloat("_Slider").value_or(-1.f); }
    glm::vec2 Centre() const {
        const engine::Color c = material->GetColor("_Center").value_or(engine::Color{-1.f, -1.f, -1.f, -1.f});
        return {c.r, c.g};
    }
    // Half the diagonal of the canvas from (x, y) to its farthest corner.
    float FarthestCorner(glm::vec2 from) const {
        // The canvas size is read on each call, so no resolution is fixed in the tests. From (200,
        // -100) the farthest corner is (-half.x, half.y), at the length of (half.x + 200, half.y +
        // 100).
        const glm::vec2 half = engine::RectTransform::Of(view->gameObject())->rect().size() * 0.5f;
        float far = 0.f;
        for (glm::vec2 corner : {half, -half, glm::vec2(half.x, -half.y), glm::vec2(-half.x, half.y)})
            far = std::max(far, glm::length(corner - from));
        return far;
    }
};

TEST_F(TutorialMask, ItOpensAsWideAsTheScreenThenClosesOntoTheTarget) {
    engine::RectTransform* target = Target(200.f, -100.f, 60.f, 80.f);  // half diagonal 50
    mask->InitData(target, view->mCanvas.Get(), 3);
    EXPECT_NEAR(Centre().x, 200.f, 0.5f);
    EXPECT_NEAR(Centre().y, -100.f, 0.5f);
    EXPECT_NEAR(Radius(), FarthestCorner({200.f, -100.f}), 1.f) << "the whole screen is lit at first";
    Run(0.2);
    EXPECT_LT(Radius(), FarthestCorner({200.f, -100.f}) * 0.6f);
    Run(0.8);
    EXPECT_NEAR(Radius(), 50.f, 1.f) << "closed onto half the target's diagonal within a second";
    // It follows the target as it moves.
    target->anchoredPosition = {-150.f, 40.f};
    // One frame is enough: the centre jumps to the moved target and does not ease towards it.
    Frame();
    EXPECT_NEAR(Centre().x, -150.f, 0.5f);
    EXPECT_NEAR(Centre().y, 40.f, 0.5f);
}

TEST_F(TutorialMask, AGoneTargetLeavesTheSpotWhereItWasAndTheShrinkStillEnds) {
    engine::RectTransform* target = Target(-300.f, 120.f, 120.f, 160.f);  // half diagonal 100
    mask->InitData(target, view->mCanvas.Get(), 3);
    Run(0.1);
    // The target goes 0.1 s into the shrink. The end radius of 100 still comes from its 120 by 160
    // size, so it cannot depend on reading the target at the end.
    world.Destroy(target->gameObject());
    Run(1.0);
    EXPECT_NEAR(Centre().x, -300.f, 0.5f);
    EXPECT_NEAR(Centre().y, 120.f, 0.5f);
    EXPECT_NEAR(Radius(), 100.f, 1.f);
}

TEST_F(TutorialMask, ResetOpensItFullyWhateverItHeld) {
    mask->InitData(Target(100.f, 100.f, 40.f, 40.f), view->mCanvas.Get(), 3);
    Run(0.5);
    mask->Reset();
    // Compared exactly, because Reset sets these values outright even though the shrink was under
    // way.
    EXPECT_EQ(Radius(), 1500.f);
    EXPECT_EQ(Centre(), glm::vec2(0.f));
    EXPECT_FALSE(mask->isInit);
    Run(0.5);
    EXPECT_EQ(Radius(), 1500.f) << "it no longer follows or shrinks";
    // Started again, it opens at least as wide as it last was.
    const float last = mask->_curRadius;
    // A target in the middle of the canvas has the nearest farthest corner, so the screen alone
    // asks for the smallest opening here; the earlier radius has to act as the lower bound.
    mask->InitData(Target(0.f, 0.f, 40.f, 40.f), view->mCanvas.Get(), 3);
    EXPECT_GE(Radius(), last);
}

}  // namespace
}  // namespace poke
