/*
 * Both methods read the object's RectTransform anew on each call. Without one, every point passes
 * the hit test, while the clip rectangle is a default Rect.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

bool RectMask2D::IsRaycastLocationValid(glm::vec2 screenPoint, const Camera* eventCamera) const {
    auto* rt = RectTransform::Of(gameObject());
    if (!rt) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, eventCamera);
}

Rect RectMask2D::ClipRect() const {
    auto* rt = RectTransform::Of(gameObject());
    return rt ? rt->rect() : Rect{};
}

}  // namespace engine
