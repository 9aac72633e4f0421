/*
 * Places a UI element on a target object each frame in one of two modes. Awake finds the element's
 * own RectTransform; Update then copies the target's world position and rotation, or projects the
 * target through the UI camera onto the canvas plane.
 */
#include "client/ui/effects/UI2Scene.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace poke {

void UI2Scene::Awake() {
    ENGINE_SLOT_OVERRIDE(UI2Scene, engine::Component, Awake);
    mUI = gameObject()->GetComponent<engine::RectTransform>();
}

void UI2Scene::Update() {
    ENGINE_SLOT_OVERRIDE(UI2Scene, engine::Component, Update);
    // Handles are resolved anew each frame, and a missing target or element skips the frame.
    auto* target = m3DGame.Get();
    auto* ui = mUI.Get();
    if (!target || !ui) return;
    if (mType == eToWorld) {
        ui->SetPosition(target->position());
        // World rotation: the parent's world rotation is taken out of the target's.
        glm::quat world = glm::quat_cast(target->localToWorldMatrix());
        // With no parent the identity quaternion is used (glm takes w first), so local equals
        // world rotation.
        glm::quat parent = ui->parentRect() ? glm::quat_cast(ui->parentRect()->localToWorldMatrix())
                                            : glm::quat(1.f, 0.f, 0.f, 0.f);
        // With a parent turned 90 degrees about z and a target at 120, the local rotation becomes
        // 30.
        ui->localRotation = glm::normalize(glm::inverse(parent) * world);
    } else if (mType == eToScreen) {
        auto* cam = mUICamera.Get();
        auto* canvas = mCanvas.Get();
        if (!cam || !canvas) return;
        // A point the camera cannot map leaves the element where it is.
        auto screen = cam->WorldToScreenPoint(target->position());
        if (!screen) return;
        // The target's own depth is replaced by the canvas distance, so the element keeps the
        // screen point but lies on the canvas plane.
        screen->z = canvas->planeDistance;
        if (auto world = cam->ScreenToWorldPoint(*screen)) ui->SetPosition(*world);
    }
}

}  // namespace poke
