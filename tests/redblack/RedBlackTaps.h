#pragma once

#include <gtest/gtest.h>

#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIScreen.h"

namespace poke::test {

// A press and release on the screen at a point of the UI, through the event
// system as a finger's would go: whatever takes presses there gets it.
inline void TapAt(engine::GameObject* onCanvasOf, glm::vec3 world) {
    ASSERT_NE(onCanvasOf, nullptr);
    if (!engine::EventSystem::current())
        engine::World::Instance().CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
    engine::UIScreen::SetSize(1280, 720);
    engine::Canvas* canvas = nullptr;
    for (engine::GameObject* go = onCanvasOf; go && !canvas; go = go->parent())
        canvas = go->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr) << onCanvasOf->name() << " is on no canvas";
    engine::Canvas* root = canvas->rootCanvas();
    root->UpdateRootTransform();
    const engine::Camera* camera =
        root->renderMode == engine::RenderMode::ScreenSpaceOverlay ? nullptr : root->worldCamera.Get();
    const std::optional<glm::vec2> at = engine::RectTransformUtility::WorldToScreenPoint(camera, world);
    ASSERT_TRUE(at) << onCanvasOf->name() << " is not on screen";
    engine::EventSystem::current()->InjectPointerDown(*at);
    engine::EventSystem::current()->InjectPointerUp(*at);
}

// A tap at a point of a node, (0, 0) its lower left corner, (1, 1) its upper right.
inline void Tap(engine::GameObject* node, glm::vec2 at = {0.5f, 0.5f}) {
    ASSERT_NE(node, nullptr);
    auto* rect = engine::RectTransform::Of(node);
    ASSERT_NE(rect, nullptr);
    for (engine::GameObject* go = node; go; go = go->parent())
        if (auto* canvas = go->GetComponent<engine::Canvas>()) {
            canvas->rootCanvas()->UpdateRootTransform();
            break;
        }
    const auto corners = rect->GetWorldCorners();
    TapAt(node, corners[0] + (corners[2] - corners[0]) * glm::vec3(at, 0.f));
}

}  // namespace poke::test
