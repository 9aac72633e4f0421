#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Canvas;
class Material;
class RectTransform;
}  // namespace engine

namespace poke {

// The darkening over the whole screen with a round spotlight on one target:
// started on a target it opens as wide as the canvas and closes smoothly
// onto the target, following it while it moves; reset, it opens fully. It
// only feeds the image's spotlight material ("_Center", "_Slider", in the
// canvas's local units); the renderer cuts the hole.
class tutorialMaskController : public engine::Component {
public:
    static constexpr const char* kTypeName = "poke.tutorialMaskController";
    static constexpr float kShrinkTime = 0.2f;
    static constexpr float kOrgRadius = 1500.f;

    void Awake() override;
    void Update() override;

    void InitData(engine::RectTransform* target, engine::Canvas* canvas, int32_t guideType);
    void Reset();
    // A world point in the canvas's local space (the target and kind do not enter it).
    glm::vec2 WorldToCanvasPos(glm::vec3 world, engine::RectTransform* target, int32_t guideType);

    // Makes it placeable in screen templates.
    static void RegisterTemplateType();

    engine::Handle<engine::RectTransform> mTarget;
    engine::Handle<engine::Canvas> mCanvas;
    int32_t mGuideType = 0;
    glm::vec3 _center{0.f};
    float _radius = 0.f;
    std::shared_ptr<engine::Material> _material;
    float _curRadius = 0.f;
    float _shrinkTime = kShrinkTime;
    float _shrinkSpeed = 0.f;
    bool isInit = false;
    float _orgRadius = kOrgRadius;
    glm::vec4 _orgCenter{0.f};

private:
    void FollowTarget(engine::RectTransform* target);
    std::array<glm::vec3, 4> _corners{};
};

// Critically damped smoothing of `current` towards `target` over about
// `smoothTime` seconds, carrying `velocity` between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace poke
