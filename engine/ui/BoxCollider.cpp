/*
 * Looks up the object's RectTransform on each call, so the collider stores no matrix.
 */
#include "engine/ui/BoxCollider.h"

#include "engine/ui/RectTransform.h"

namespace engine {

glm::mat4 BoxCollider::localToWorld() const {
    const RectTransform* rt = RectTransform::Of(gameObject());
    return rt != nullptr ? rt->localToWorldMatrix() : glm::mat4(1.f);
}

}  // namespace engine
