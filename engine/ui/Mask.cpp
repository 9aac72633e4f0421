/*
 * Lets a hit test pass when the screen point lies in the object's own rectangle, or when the
 * object has no RectTransform at all.
 */
#include "engine/ui/Mask.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

bool Mask::IsRaycastLocationValid(glm::vec2 screenPoint, const Camera* eventCamera) const {
    auto* rt = RectTransform::Of(gameObject());
    return !rt || RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, eventCamera);
}

}  // namespace engine
