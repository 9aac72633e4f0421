/*
 * Spins an object by advancing a stored Euler angle and writing it back as a quaternion on each
 * update. Start takes over the initial rotation, so a tilt about x or z is kept.
 */
#include "client/ui/effects/Rotate.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/patch/PatchSlot.h"
#include "engine/scene/Euler.h"
#include "engine/scene/GameObject.h"
#include "engine/template/TemplateComponents.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace poke {

void Rotate::Start() {
    ENGINE_SLOT_OVERRIDE(Rotate, engine::Component, Start);
    if (auto* rt = gameObject()->GetComponent<engine::RectTransform>())
        mAngle = engine::EulerFromQuat(rt->localRotation);
}

void Rotate::Update() {
    ENGINE_SLOT_OVERRIDE(Rotate, engine::Component, Update);
    // The stored angle is not wrapped: starting from 0, angleY() reads about 400 after four
    // seconds. Rotations set elsewhere after Start are overwritten.
    mAngle.y += static_cast<float>(engine::Time::deltaTime()) * 100.f;
    if (auto* rt = gameObject()->GetComponent<engine::RectTransform>())
        rt->localRotation = engine::QuatFromEuler(mAngle);
}

void Rotate::RegisterTemplateType() {
    ENGINE_SLOT_STATIC(Rotate, RegisterTemplateType);
    engine::TemplateComponents::RegisterType(engine::TemplateComponentType<Rotate>(kTypeName).Build());
}

}  // namespace poke
