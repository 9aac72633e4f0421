/*
 * Draws a round spotlight that closes in on a UI target, driven by two material values: "_Center"
 * for its place and "_Slider" for its radius. Awake fetches the material, InitData opens the
 * circle to the farthest canvas corner, and Update follows the target each frame while easing the
 * radius down to the circle around it. Reset stops this and puts the original values back. Centre
 * and radius are in the canvas's local space, into which WorldToCanvasPos converts every point.
 */
#include "client/tutorial/tutorialMaskController.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "client/ui/UIManager.h"
#include "engine/scene/GameObject.h"
#include "engine/template/TemplateComponents.h"
#include "engine/time/Time.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/widgets/Image.h"

namespace poke {

// Moves current one frame towards target. velocity is both read and written, so the caller keeps
// one per eased value between calls. Example: from 100 to 0 at rest, with smoothTime 0.2 and
// deltaTime 0.1, omega is 10, x is 1 and decay about 0.368; the result is about 73.7 and velocity
// about -368.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    ENGINE_SLOT_STATIC(poke, SmoothDamp, current, target, velocity, smoothTime, deltaTime);
    // The usual closed-form approximation of a critically damped spring.
    smoothTime = std::max(0.0001f, smoothTime);
    // The lower bound above keeps this division finite: a smoothTime of 0 gives an omega of 20000,
    // close to a jump.
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0.f) == (out > target)) {
        // Going from 100 to 0, an out of -1 makes both comparisons false and lands here. The value
        // stops at 0 and velocity becomes 0, so no swing back follows.
        out = target;
        velocity = deltaTime > 0.f ? (out - target) / deltaTime : 0.f;
    }
    return out;
}

void tutorialMaskController::Awake() {
    ENGINE_SLOT_OVERRIDE(tutorialMaskController, engine::Component, Awake);
    auto* image = gameObject()->GetComponent<engine::Image>();
    // Without an image _material stays null, which is why the other methods test it before each
    // use.
    if (!image) return;
    // The material is the image's own, so the spotlight never reaches other graphics.
    if (!image->hasCustomMaterial() || image->material()->shaderName() != engine::Material::kSpotlightShader)
        image->SetMaterial(std::make_shared<engine::Material>(engine::Material::kSpotlightShader));
    _material = image->material();
}

// Goes from world to screen with the camera that sees the target, then from screen to canvas with
// the canvas's own camera, as the two may differ. If the canvas, its rectangle or a conversion is
// missing, the world x and y come back unchanged.
glm::vec2 tutorialMaskController::WorldToCanvasPos(glm::vec3 world, engine::RectTransform* target, int32_t guideType) {
    ENGINE_SLOT(tutorialMaskController, WorldToCanvasPos, world, target, guideType);
    engine::Canvas* canvas = mCanvas.Get();
    if (!canvas) return glm::vec2(world);
    // The point is seen through the camera that draws the target (none for an overlay canvas).
    engine::Canvas* seenOn = target ? engine::Canvas::Of(target->gameObject()) : nullptr;
    engine::Camera* sceneCamera = seenOn                    ? seenOn->eventCamera()
                                  : UIManager::HasInstance() ? UIManager::Instance().UiCamera()
                                                             : nullptr;
    engine::Camera* canvasCamera = canvas->eventCamera();
    auto screen = engine::RectTransformUtility::WorldToScreenPoint(sceneCamera, world);
    auto* rect = engine::RectTransform::Of(canvas->gameObject());
    if (!screen || !rect) return glm::vec2(world);
    auto local = engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, *screen, canvasCamera);
    return local ? *local : glm::vec2(world);
}

// The target must not be null; both callers test it.
void tutorialMaskController::FollowTarget(engine::RectTransform* target) {
    ENGINE_SLOT(tutorialMaskController, FollowTarget, target);
    const auto world = target->GetWorldCorners();
    for (size_t i = 0; i < 4; ++i) _corners[i] = glm::vec3(WorldToCanvasPos(world[i], target, mGuideType), 0.f);
    // Half the diagonal, so the circle passes through the corners and the whole rectangle lies
    // inside: a 60 by 80 target gives a radius of 50.
    _radius = glm::distance(glm::vec2(_corners[0]), glm::vec2(_corners[2])) * 0.5f;
    _center = {_corners[0].x + (_corners[3].x - _corners[0].x) * 0.5f,
               _corners[0].y + (_corners[1].y - _corners[0].y) * 0.5f, 0.f};
    if (_material) _material->SetColor("_Center", {_center.x, _center.y, 0.f, 0.f});
}

void tutorialMaskController::InitData(engine::RectTransform* target, engine::Canvas* canvas, int32_t guideType) {
    ENGINE_SLOT(tutorialMaskController, InitData, target, canvas, guideType);
    // Held as handles, not bare pointers: once the target is gone, Get() gives null in Update and
    // the circle stays at its last place.
    mTarget = engine::Handle<engine::RectTransform>(target);
    mCanvas = engine::Handle<engine::Canvas>(canvas);
    // Placed where the next frame draws it, also before the first draw.
    if (canvas) canvas->rootCanvas()->UpdateRootTransform();
    mGuideType = guideType;
    if (engine::Canvas* seenOn = target ? engine::Canvas::Of(target->gameObject()) : nullptr)
        seenOn->rootCanvas()->UpdateRootTransform();
    // Has to precede the loop below, which measures from _center.
    if (target) FollowTarget(target);
    // Open from the farthest canvas corner, so the first frame lights the whole screen.
    if (auto* rect = canvas ? engine::RectTransform::Of(canvas->gameObject()) : nullptr) {
        for (const glm::vec3& corner : rect->GetWorldCorners()) {
            const glm::vec3 local(WorldToCanvasPos(corner, target, guideType), 0.f);
            // On an 800 by 600 canvas a centred target gives 500, one in a corner about 1000. The
            // maximum also counts the radius already held, so this loop never makes it smaller.
            _curRadius = std::max(_curRadius, glm::distance(local, _center));
        }
    }
    if (_material) _material->SetFloat("_Slider", _curRadius);
    isInit = true;
}

void tutorialMaskController::Update() {
    ENGINE_SLOT_OVERRIDE(tutorialMaskController, engine::Component, Update);
    if (!isInit) return;
    if (auto* target = mTarget.Get()) FollowTarget(target);
    // _shrinkSpeed carries the velocity from frame to frame. _radius was just measured again, so
    // the circle also adapts to a target that changes size.
    const float next =
        SmoothDamp(_curRadius, _radius, _shrinkSpeed, _shrinkTime, static_cast<float>(engine::Time::deltaTime()));
    // Skips material writes for changes too small to see; the limit grows with the radius, to
    // 0.005 at a radius of 500.
    if (std::abs(next - _curRadius) > 1e-5f * std::max(1.f, std::abs(_curRadius))) {
        _curRadius = next;
        if (_material) _material->SetFloat("_Slider", _curRadius);
    }
}

void tutorialMaskController::Reset() {
    ENGINE_SLOT(tutorialMaskController, Reset);
    // Cleared before the material test, so Update stops even where there is no material to
    // restore.
    isInit = false;
    mTarget = {};
    if (!_material) return;
    _material->SetFloat("_Slider", _orgRadius);
    _material->SetColor("_Center", {_orgCenter.x, _orgCenter.y, _orgCenter.z, _orgCenter.w});
}

void tutorialMaskController::RegisterTemplateType() {
    ENGINE_SLOT_STATIC(tutorialMaskController, RegisterTemplateType);
    engine::TemplateComponents::RegisterType(engine::TemplateComponentType<tutorialMaskController>(kTypeName).Build());
}

}  // namespace poke
