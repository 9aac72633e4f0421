#include "client/ui/effects/Rotate.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace poke {

void Rotate::Start() {
    ENGINE_PATCH_OVERRIDE(
        "Rotate.Start", ([](poke::Rotate& s_) -> decltype(auto) { return s_.poke::Rotate::Start(); }),
        ([](poke::Rotate& s_) -> decltype(auto) { return s_.engine::Component::Start(); }), *this);
    if (auto* rt = gameObject()->GetComponent<engine::RectTransform>())
        mAngle = glm::degrees(glm::eulerAngles(rt->localRotation));
}

void Rotate::Update() {
    ENGINE_PATCH_OVERRIDE(
        "Rotate.Update", ([](poke::Rotate& s_) -> decltype(auto) { return s_.poke::Rotate::Update(); }),
        ([](poke::Rotate& s_) -> decltype(auto) { return s_.engine::Component::Update(); }), *this);
    mAngle.y += static_cast<float>(engine::Time::deltaTime()) * 100.f;
    if (auto* rt = gameObject()->GetComponent<engine::RectTransform>())
        rt->localRotation = glm::quat(glm::radians(mAngle));
}

}  // namespace poke
